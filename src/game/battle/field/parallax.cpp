/*
 * Draws a layer as a row of equal tiles that covers just the camera's view. Setup looks up the two
 * pictures, and Draw lays the night over the day by the darkness that BattleField sets.
 */
#include "game/battle/field/parallax.h"

#include "engine/render/painter.h"
#include "engine/scene/template_registry.h"
#include "game/core/atlas_assistant.h"
#include "game/core/game_camera.h"

namespace ember {
namespace {

const ComponentClass<Parallax> kClass;

}  // namespace

void Parallax::OnLoad(const TemplateNode& node) {
    sorting = Sorting::Read(node, {SortingLayer::background});
    scroll_ = node.Number("scroll", scroll_);
}

void Parallax::Setup(const std::string& day_bg, const std::string& night_bg) {
    day_ = AtlasAssistant::GetField(day_bg);
    night_ = AtlasAssistant::GetField(night_bg);
}

void Parallax::Draw(const Painter& painter) {
    // The day stays opaque under the fading night, so that nothing shows through.
    if (day_ && (!night_ || darkness < 1)) DrawStrip(painter, *day_, 1);
    if (night_ && darkness > 0) DrawStrip(painter, *night_, darkness);
}

void Parallax::DrawStrip(const Painter& painter, const Sprite& picture, double opacity) const {
    const GameCamera& rig = GameCamera::main();
    // The view is brought into the layer's own coordinates, in which the tiles are laid.
    const Rect view = object().WorldTransform().Inverse().Bounds(rig.camera->WorldRect());
    const Rect tile{picture.Bounds().min / kDrawingUnitsPerWorldUnit,
                    picture.Bounds().max / kDrawingUnitsPerWorldUnit};
    // The origin of the tiles follows the camera by the part that doesn't scroll. With scroll 0.25
    // and the rig at 100 it lies at 75, so the layer has passed by only 25.
    const double origin = rig.follower->position.x * (1 - scroll_);
    // Finds the last tile whose left edge isn't right of the view's. For a tile from -5 to 5,
    // origin 0 and a view from 12, 1.7 rounds down to 1: the first tile is placed at 10 and covers
    // 5 to 15.
    const double first =
        origin + std::floor((view.min.x - origin - tile.min.x) / tile.width()) * tile.width();
    for (Vec2 place(first, 0); place.x + tile.min.x < view.max.x; place.x += tile.width()) {
        painter.DrawSprite(picture, {tile.min + place, tile.max + place}, {color.WithAlpha(opacity)});
    }
}

}  // namespace ember
