/*
 * Photographs animated templates at even steps through their clips. FilmStrips starts an engine,
 * sets up one camera and backdrop for all pictures, then takes the matching templates one by one:
 * it creates the actor, puts in the requested sprites, has Film step through the clips, and
 * destroys the actor before going on to the next.
 */
#include "tools/preview/film_strip.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"

namespace ember {
namespace {

class Backdrop : public Drawable {
public:
    void Draw(const Painter& painter) override {
        // Fills whatever the world camera sees, so it needs no size of its own and covers the
        // picture behind the actor.
        painter.DrawRect(Camera::Of(Layer::world)->WorldRect(), {.color = color});
    }
};

bool Matches(const std::vector<std::string>& patterns, const std::string& name) {
    // Patterns use shell wildcards, so "walk*" matches "walk_left". An empty list matches nothing.
    return std::ranges::any_of(
        patterns, [&](const std::string& pattern) { return fnmatch(pattern.c_str(), name.c_str(), 0) == 0; });
}

// The screen is always upright, so `view` is put at its top; gives the pixels that it covers.
PixelBox SetUpStudio(Object& root, const Rect& view, double pixels_per_unit, unsigned background) {
    const PixelBox box{0, 0, static_cast<int>(view.width() * pixels_per_unit),
                       static_cast<int>(view.height() * pixels_per_unit)};
    // A view of 4 by 3 units at 100 pixels per unit gives a box of 400 by 300 on a screen of 400
    // by 800. The camera then sees 4 units either side of its centre, and placing that centre 4
    // below view.max.y lines up the top edges. The surplus lies below the box and is cropped away.
    Screen::main().Resize(box.width, std::max(box.height, box.width * 2));
    Camera& camera = root.AddChild("camera").Add<Camera>();
    camera.orthographic_size = Screen::main().height() / pixels_per_unit / 2;
    camera.object().position = {view.centre().x, view.max.y - camera.orthographic_size};

    Backdrop& backdrop = root.AddChild("backdrop").Add<Backdrop>();
    // Padded to six digits, since a colour such as 0x00ff00 would otherwise lose its leading
    // zeros.
    backdrop.color = Color::FromHex(fmt::format("#{:06x}", background)).value_or(Color{});
    backdrop.sorting.layer = SortingLayer::background;
    return box;
}

Bitmap Photograph(PixelBox box) {
    Bitmap bitmap{box.width, box.height, {}};
    for (const std::uint32_t pixel : Engine::main().Screenshot().Cropped(box).pixels) {
        // The screenshot's own alpha is dropped and every pixel written as opaque, in the order
        // red, green, blue, alpha.
        for (const std::uint32_t channel : {RedOf(pixel), GreenOf(pixel), BlueOf(pixel), 255u}) {
            bitmap.pixels.push_back(static_cast<std::uint8_t>(channel));
        }
    }
    return bitmap;
}

void Film(const Object& actor, const FilmStripOptions& options, PixelBox box, std::vector<Tile>& tiles) {
    for (ClipPlayer* player : actor.GetAllInChildren<ClipPlayer>()) {
        for (const std::string& clip : player->GetClipNames()) {
            if (!Matches(options.clips, clip)) continue;
            player->Play(clip);
            for (int frame = 0; frame < options.frames; ++frame) {
                // Steps start at 0 and stop short of the end: a clip of 1.2 seconds in 4 frames is
                // shown at 0, 0.3, 0.6 and 0.9. The time must be set before Photograph, which
                // captures the scene as it stands.
                player->SetTime(player->Find(clip)->length * frame / options.frames);
                tiles.push_back(
                    {fmt::format("{} {} {:.2f}", actor.name, clip, player->time()), Photograph(box)});
            }
        }
    }
}

}  // namespace

std::vector<Tile> FilmStrips(const std::filesystem::path& content, const std::vector<std::string>& patterns,
                             const FilmStripOptions& options, double scale, unsigned background) {
    Engine engine({.content = content});
    // The view is given as left, bottom, right, top, and is turned into its lower left and upper
    // right corners below.
    const auto [left, bottom, right, top] = options.view;
    const PixelBox box = SetUpStudio(engine.scene().root(), {{left, bottom}, {right, top}},
                                     scale * kDrawingUnitsPerWorldUnit, background);
    std::vector<Tile> tiles;
    for (const std::string& name : Templates::main().StandaloneNames()) {
        if (!Matches(patterns, name)) continue;
        Object& actor = Templates::main().Instantiate(name, engine.scene().root());
        for (const auto& [holder, sprite] : options.shown) {
            // A holder that this template lacks is skipped, so one list can serve templates with
            // different parts.
            if (Object* found = actor.Find(holder)) found->GetOrAdd<SpriteRenderer>().SetSprite(sprite);
        }
        Film(actor, options, box, tiles);
        actor.Destroy();
    }
    return tiles;
}

}  // namespace ember
