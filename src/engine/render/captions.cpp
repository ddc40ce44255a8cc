/*
 * Makes sprites out of templates that set text over an optional drawing. LoadCaptionedSprites
 * loads the template files, and ReadSprites checks each standalone template and turns it into one
 * sprite, or one per language. No picture is painted at that point: each sprite carries a function
 * that calls Compose when a scale is asked for. Phrases are therefore looked up at painting time,
 * not at loading time.
 */
#include "engine/render/captions.h"

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/render/painter.h"
#include "engine/render/pixels/software_rasteriser.h"
#include "engine/render/text/text_attributes.h"
#include "engine/scene/template_expander.h"

namespace ember {
namespace {

constexpr int kScratchPageSize = 512;
constexpr std::string_view kLanguageMark = "{language}";

struct Caption {
    std::string phrase;
    std::string text;
    // The box's centre, from the sprite's centre.
    Vec2 position;
    // The room for the text and its outline together; the whole sprite unless the template gives a
    // size.
    Vec2 box;
    double rotation = 0;
    Color color;
    TextStyle style;
    TextEffects effects;
};

struct Composition {
    // Borrowed from the library, not owned.
    const Sprite* drawing = nullptr;
    Vec2 size;
    std::string language;
    std::vector<Caption> captions;
};

// Turns a misspelt or misplaced attribute into an error. It relies on the marks left by earlier
// lookups, so call it only after the last attribute has been read.
void RejectUnread(const TemplateNode& node) {
    for (const auto& attribute : node.attributes) {
        if (!attribute.read && attribute.name != "name")
            node.Fail("has no use for the attribute " + attribute.name);
    }
}

Caption ReadCaption(const TemplateNode& node, Vec2 sprite_size) {
    if (node.tag != "text") node.Fail("is not a <text>");
    const Caption caption{.phrase = node.Text("phrase"),
                          .text = node.Text("text"),
                          .position = node.Vector("position"),
                          .box = node.Vector("size", sprite_size),
                          .rotation = node.Number("rotation"),
                          .color = node.Colour("color"),
                          .style = ReadTextStyle(node, {.min_size = 8, .weight = FontWeight::heavy}),
                          .effects = ReadTextEffects(node)};
    RejectUnread(node);
    return caption;
}

Pixmap Compose(const Composition& composition, const SpriteLibrary::PhraseSource& phrases, double scale) {
    const Vec2 size = composition.size;
    Pixmap picture(PixelLength(size.x * scale), PixelLength(size.y * scale));
    const Vec2 pixels(picture.width, picture.height);
    Atlas atlas(kScratchPageSize);
    DrawList list;
    // The origin is the picture's centre with y up, while pixel rows run down. For a size of 200
    // by 100 at scale 2, the point (-100, 50) lands on pixel (0, 0).
    const Painter painter(list, atlas,
                          {.to_pixels = Affine::From(pixels / 2, 0, {scale, -scale}),
                           .resolution = scale,
                           .clip = {0, 0, pixels.x, pixels.y}});
    // The drawing is stretched over the whole size first, so that the captions lie on top of it.
    if (composition.drawing) painter.DrawSliced(*composition.drawing, {-size / 2, size / 2});
    for (const Caption& caption : composition.captions) {
        // Without a phrase source, or without a phrase, the literal text is shown.
        const bool is_phrase = !caption.phrase.empty() && phrases;
        const std::string text = is_phrase ? phrases(caption.phrase, composition.language) : caption.text;
        // Leaves room for the outline on both sides: with an outline of 3, a box of 200 by 60
        // gives the text 194 by 54, starting at (-97, -27) from the caption's position.
        const double margin = 2 * caption.effects.outline;
        const Vec2 box = caption.box - Vec2(margin, margin);
        painter.Within(Affine::From(caption.position, caption.rotation, {1, 1}))
            .DrawText(LayOutText(text, caption.style, box), -box / 2, caption.color, caption.effects);
    }
    atlas.FinishFrame();
    PaintInSoftware(list, picture);
    return picture;
}

void ReadSprites(const std::string& name, const TemplateNode& node, const SpriteLibrary& library,
                 const SpriteLibrary::PhraseSource& phrases, std::vector<Sprite>& sprites) {
    if (node.tag != "caption") node.Fail("is not a <caption>");
    Composition composition{.language = node.Text("language")};
    if (node.Has("drawing")) {
        composition.drawing = library.Find(node.Text("drawing"));
        if (!composition.drawing) node.Fail("names the unknown drawing " + node.Text("drawing"));
    }
    // Starts as a copy of the drawing, so whatever is not overwritten below, such as the atlas, is
    // inherited from it.
    Sprite sprite = composition.drawing ? *composition.drawing : Sprite{};
    // Without a drawing the default is the size of an empty Sprite, which the next check is there
    // to catch.
    composition.size = sprite.size = node.Vector("size", sprite.size);
    if (sprite.size.x <= 0 || sprite.size.y <= 0) node.Fail("needs a drawing or a size");
    sprite.atlas = node.Text("atlas", sprite.atlas);
    // Compose has already used the drawing's border to stretch it, and the finished picture with
    // its text is not to be sliced again.
    sprite.border = {};
    // The drawing's flag may have been copied as true, but the new function calls `phrases`, which
    // all these sprites share.
    sprite.rasterises_on_any_thread = false;
    for (const TemplateNode& child : node.children)
        composition.captions.push_back(ReadCaption(child, sprite.size));

    // A name such as "title_{language}" with the languages "en de" yields title_en and title_de.
    // Without the mark there is one sprite, and a `languages` attribute stays unread, so
    // RejectUnread refuses it.
    const std::vector<std::string> languages =
        Contains(name, kLanguageMark) ? Words(node.Require("languages")) : std::vector{composition.language};
    RejectUnread(node);
    // The checks are all done by now, so a rejected template leaves no sprites behind.
    for (const std::string& language : languages) {
        composition.language = language;
        sprite.name = ReplaceAll(name, kLanguageMark, language);
        // The composition is copied, so each sprite keeps its own language while the loop goes on
        // to the next. `phrases` is held by reference and must outlive the sprites, as must the
        // library that the drawing belongs to.
        sprite.rasterise = [composition, &phrases](double scale) {
            return Compose(composition, phrases, scale);
        };
        sprites.push_back(sprite);
    }
}

}  // namespace

std::vector<Sprite> LoadCaptionedSprites(const std::filesystem::path& folder, const SpriteLibrary& library,
                                         const SpriteLibrary::PhraseSource& phrases) {
    // One expander takes in all the files before any name is expanded, so templates in different
    // files can be expanded together.
    TemplateExpander expander;
    for (const auto& file : ListFiles(folder, ".xml")) {
        Guarded("captions", [&] {
            // A file that cannot be read counts as empty text.
            expander.Load(ReadFile(file).value_or(""), file.lexically_relative(folder.parent_path()));
        });
    }
    std::vector<Sprite> sprites;
    for (const std::string& name : expander.StandaloneNames()) {
        Guarded(name, [&] { ReadSprites(name, expander.Expanded(name), library, phrases, sprites); });
    }
    return sprites;
}

}  // namespace ember
