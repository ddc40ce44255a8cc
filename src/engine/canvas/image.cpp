/*
 * Turns a sprite or a plain colour into one painter call for the object's rectangle. OnLoad copies
 * the template's attributes into the fields, and Draw reads those fields afresh on each call, so a
 * change to them shows at the next draw.
 */
#include "engine/canvas/image.h"

#include "engine/canvas/elements.h"
#include "engine/render/sprite_library.h"

namespace ember {
namespace {

const TemplateElement kElement{"image", [](Object& object, const TemplateNode& node) {
                                   ReadRect(object, node);
                                   // OnLoad passes the current value as the default of
                                   // keep-aspect, so what is set here holds until a template says
                                   // otherwise.
                                   object.GetOrAdd<Image>().keep_aspect = true;
                               }};

// The smaller ratio decides: a 50 by 50 sprite in a 200 by 100 area grows by 2, not 4, and ends up
// 100 by 100 about the same centre.
Rect FittedInto(const Rect& area, Vec2 size) {
    const Vec2 half = size * std::min(area.width() / size.x, area.height() / size.y) / 2;
    return {area.centre() - half, area.centre() + half};
}

}  // namespace

void Image::SetSprite(std::string_view name) {
    sprite_ = name.empty() ? nullptr : &SpriteLibrary::main().Get(name);
}

void Image::Draw(const Painter& painter) {
    const Sprite* shown = stand_in ? stand_in : sprite_;
    Rect area = RectOf(*this).rect();
    if (area.empty() || (!shown && !solid)) return;
    if (shown && keep_aspect && !tiled && !shown->HasBorder()) area = FittedInto(area, shown->size);

    const Paint paint{.color = color, .additive = additive, .grey = grey};
    // Tested first, so `tiled` has no say once a direction is set. `shown` may still be null here,
    // for a solid box.
    if (fill_from) {
        painter.DrawFilled(shown, area, *fill_from, fill_amount, paint);
    } else if (!shown) {
        painter.DrawRect(area, paint);
    } else if (tiled) {
        painter.DrawTiled(*shown, area, paint, slice_scale);
    } else if (shown->HasBorder()) {
        painter.DrawSliced(*shown, area, paint, slice_scale);
    } else {
        painter.DrawSprite(*shown, area, paint);
    }
}

void Image::OnLoad(const TemplateNode& node) {
    sprite_ = ReadSprite(node, "sprite");
    color = node.Colour("color");
    // A colour beside a sprite only goes into its paint; a colour alone asks for a box.
    solid = node.Has("color") && !node.Has("sprite");
    keep_aspect = node.Flag("keep-aspect", keep_aspect);
    tiled = node.Flag("tiled");
    grey = node.Flag("grey");
    additive = node.Flag("additive");
    slice_scale = node.Number("slice-scale", 1);
    fill_amount = node.Number("amount", 1);
    fill_from = node.Choice<std::optional<FillFrom>>("fill",
                                                     {{"left", FillFrom::left},
                                                      {"right", FillFrom::right},
                                                      {"bottom", FillFrom::bottom},
                                                      {"top", FillFrom::top},
                                                      {"clockwise", FillFrom::clockwise},
                                                      {"anticlockwise", FillFrom::anticlockwise}},
                                                     std::nullopt);
}

}  // namespace ember
