/*
 * Draws a fading ribbon behind a moving object. OnLateUpdate drops points that have outlived
 * `time` and adds the object's present place in world units, so points_ runs from the oldest at
 * the front to the newest at the back. Draw turns the points into rungs across the path, with
 * width and colour set by age, and joins neighbouring rungs with polygons, once for each layer.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/painter.h"
#include "engine/scene/template_registry.h"
#include "engine/scene/time.h"

namespace ember {
namespace {

// Ever narrower translucent ribbons, one over the other, give the trail a soft edge.
constexpr double kLayerWidths[] = {1, 0.8, 0.55, 0.3};
// With ordinary blending, an opaque colour covers 0.45 at the rim and 1 - 0.55^4, about 0.91, in
// the middle, where all four layers overlap.
constexpr double kLayerOpacity = 0.45;

const TemplateElement kTrail{"trail", [](Object& object, const TemplateNode& node) {
                                 TrailRenderer& trail = object.GetOrAdd<TrailRenderer>();
                                 trail.color = node.Colour("color");
                                 trail.end_color = node.Colour("end-color", trail.color.WithAlpha(0));
                                 trail.sorting = Sorting::Read(node, {});
                                 trail.time = node.Number("time", trail.time);
                                 trail.width = node.Number("width", trail.width);
                                 trail.end_width = node.Number("end-width", trail.end_width);
                                 trail.additive = node.Flag("additive");
                             }};

}  // namespace

void TrailRenderer::OnLateUpdate() {
    const double now = Time::main().now;
    while (!points_.empty() && now - points_.front().made_at >= time) points_.pop_front();
    const Vec2 here = object().WorldTransform().origin;
    // An object at rest adds no second point, so its ribbon runs out.
    if (points_.empty() || points_.back().world != here) points_.push_back({here, now});
}

void TrailRenderer::Draw(const Painter& painter) {
    if (points_.size() < 2) return;
    struct Rung {
        Vec2 centre;
        Vec2 reach;
        Color color;
    };
    const Affine to_local = object().WorldTransform().Inverse();
    std::vector<Rung> rungs;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const Vec2 along = to_local.Direction(points_[std::min(i + 1, points_.size() - 1)].world -
                                              points_[i ? i - 1 : 0].world);
        // Neighbours in the same place give no direction, and their zero length would be divided
        // by below.
        if (along == Vec2()) continue;
        // With width 0.2, end_width 0 and time 0.3, a point made 0.15 seconds ago has age 0.5 and
        // reaches 0.05 to each side.
        const double age = std::min(1.0, (Time::main().now - points_[i].made_at) / time);
        rungs.push_back({to_local * points_[i].world,
                         Vec2(-along.y, along.x) * (Lerp(width, end_width, age) / 2 / along.Length()),
                         Lerp(color, end_color, age)});
    }
    for (const double share : kLayerWidths) {
        for (std::size_t i = 1; i < rungs.size(); ++i) {
            const Rung& from = rungs[i - 1];
            const Rung& to = rungs[i];
            const Vec2 corners[] = {from.centre + from.reach * share, to.centre + to.reach * share,
                                    to.centre - to.reach * share, from.centre - from.reach * share};
            painter.DrawPolygon(
                corners, {.color = to.color.WithAlpha(to.color.a * kLayerOpacity), .additive = additive});
        }
    }
}

}  // namespace ember
