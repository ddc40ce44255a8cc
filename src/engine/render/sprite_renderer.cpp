/*
 * Shows one sprite on an object, set up from a template element or by name. The sprite is borrowed
 * from the current sprite library, so a library has to exist before a name is looked up. Bounds
 * gives the box around the pivot, and Draw fills that same box, mirrored if asked.
 */
#include "engine/render/sprite_renderer.h"

#include <fmt/format.h>

#include "engine/render/painter.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/template_registry.h"

namespace ember {
namespace {

const TemplateElement kSprite{"sprite", [](Object& object, const TemplateNode& node) {
                                  SpriteRenderer& renderer = object.GetOrAdd<SpriteRenderer>();
                                  renderer.sprite = ReadSprite(node, "src");
                                  renderer.color = node.Colour("color");
                                  // Falls back to the standard layer and order 0, not to the
                                  // renderer's present sorting.
                                  renderer.sorting = Sorting::Read(node, {});
                                  renderer.size = node.Vector("size");
                                  renderer.tiled = node.Flag("tiled");
                                  renderer.flip_x = node.Flag("flip-x");
                                  renderer.flip_y = node.Flag("flip-y");
                                  renderer.additive = node.Flag("additive");
                              }};

}  // namespace

const Sprite* ReadSprite(const TemplateNode& node, std::string_view attribute) {
    const std::string name = node.Text(attribute);
    if (name.empty()) return nullptr;
    const Sprite* sprite = SpriteLibrary::main().Find(name);
    if (!sprite) node.Fail(fmt::format("names the unknown sprite \"{}\"", name));
    return sprite;
}

void SpriteRenderer::SetSprite(std::string_view name) {
    // An unknown name throws before the assignment, so the renderer keeps the sprite it had.
    sprite = name.empty() ? nullptr : &SpriteLibrary::main().Get(name);
}

Rect SpriteRenderer::Bounds() const {
    if (!sprite) return {};
    // A sprite of 200 by 100 drawing units with no size set is 2 by 1 here; with a central pivot
    // the box runs from (-1, -0.5) to (1, 0.5).
    const Vec2 extent = size == Vec2() ? sprite->size / kDrawingUnitsPerWorldUnit : size;
    return {-sprite->pivot * extent, extent - sprite->pivot * extent};
}

void SpriteRenderer::Draw(const Painter& painter) {
    if (!sprite) return;
    // Mirrors about the object's origin, where the pivot lies, so a sprite with its pivot off
    // centre swings to the other side. Bounds does not take this into account.
    const Painter flipped =
        painter.Smooth().Within(Affine::From({}, 0, Vec2(flip_x ? -1 : 1, flip_y ? -1 : 1)));
    const Paint paint{.color = color, .additive = additive};
    if (size == Vec2()) {
        flipped.DrawSprite(*sprite, Bounds(), paint);
    } else if (tiled) {
        flipped.DrawTiled(*sprite, Bounds(), paint, 1 / kDrawingUnitsPerWorldUnit);
    } else {
        flipped.DrawSliced(*sprite, Bounds(), paint, 1 / kDrawingUnitsPerWorldUnit);
    }
}

}  // namespace ember
