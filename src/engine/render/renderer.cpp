/*
 * Turns a tree of objects into a draw list. Gather walks the tree once a frame, handing opacity,
 * transform, layer and clip down from parent to child and filing drawables into sorting groups.
 * After the groups are sorted, Paint goes through them again for each camera and draws the members
 * on its layer. The scale history that picks a raster size lives in the drawables, so it carries
 * over from frame to frame.
 */
#include "engine/render/renderer.h"

#include "base/log.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"

namespace ember {
namespace {

// How far a picture may be enlarged before it is rasterised larger.
constexpr double kMostMagnification = 1.3;
constexpr int kFramesToSettle = 4;

// `resolution`, doubled or halved until it just serves `scale`.
double StepToward(double resolution, double scale) {
    // The result r keeps scale / r above 0.65 and at most 1.3. From 1, a scale of 3 gives
    // log2(2.31) = 1.21, rounded up to 2, so 4. Both arguments must be above zero.
    return resolution * std::exp2(std::ceil(std::log2(scale / resolution / kMostMagnification)));
}

}  // namespace

// The list returned belongs to the renderer and is cleared by the next call.
const DrawList& Renderer::Render(const Object& root, Purpose purpose) {
    atlas_.BeginFrame();
    list_.Clear();
    groups_.assign(1, {});
    Gather(root, {}, &groups_.front());
    for (Group& group : groups_) {
        // Stable, so members with equal sorting stay in tree order, a parent below its children.
        if (!group.in_sibling_order) std::ranges::stable_sort(group.members, {}, &Member::sorting);
    }

    const Affine flip = Affine::From(Vec2(0, Screen::main().height()), 0, {1, -1});
    for (const Camera* camera : Camera::All()) {
        Paint(groups_.front(), {.layer = camera->shows,
                                .to_pixels = flip * camera->WorldToScreenTransform(),
                                .pixels_per_unit = camera->PixelsPerUnit(),
                                .clip = PixelBounds(flip, camera->PixelRect()),
                                .purpose = purpose});
    }
    atlas_.FinishFrame();
    return list_;
}

void Renderer::Gather(const Object& object, Inherited state, Group* group) {
    state.opacity *= std::clamp(object.opacity * object.pose.opacity, 0.0, 1.0);
    // Written this way round so that a NaN opacity also drops the object and all below it.
    if (!(state.opacity > 0)) return;
    state.transform = state.transform * object.LocalTransform();
    state.rest_scale *= std::max(std::abs(object.scale.x), std::abs(object.scale.y));
    if (object.layer != Layer::inherit) state.layer = object.layer;

    if (const SortingGroup* sorter = object.Get<SortingGroup>()) {
        Group& outer = sorter->stands_alone ? groups_.front() : *group;
        // `outer` and the stored pointers must outlive this growth, so `groups_` needs a container
        // that leaves its elements in place.
        group = &groups_.emplace_back(Group{.in_sibling_order = sorter->in_sibling_order});
        outer.members.push_back({.sorting = sorter->sorting, .group = group});
    }
    for (const auto& component : object.components()) {
        auto* drawable = dynamic_cast<Drawable*>(component.get());
        if (drawable && drawable->drawn) group->members.push_back({drawable->sorting, drawable, state});
    }

    if (object.children().empty()) return;
    // Comes after the object's own drawables are filed, so a clipper cuts its children but not
    // itself.
    if (const Clipper* clipper = object.Get<Clipper>()) {
        const Rect clip = state.transform.Bounds(clipper->ClipRect());
        state.clip = state.clip ? state.clip->Intersection(clip) : clip;
        if (state.clip->empty()) return;
    }
    for (const Object* child : object.children()) {
        if (child->active()) Gather(*child, state, group);
    }
}

void Renderer::Paint(const Group& group, const View& view) {
    for (const Member& member : group.members) {
        if (member.group) {
            // A group is painted as one block, so nothing outside it can come between its members.
            Paint(*member.group, view);
        } else if (member.state.layer == view.layer) {
            Paint(*member.drawable, member.state, view);
        }
    }
}

void Renderer::Paint(Drawable& drawable, const Inherited& state, const View& view) {
    Painter::Placement placement{
        .to_pixels = view.to_pixels * state.transform, .opacity = state.opacity, .clip = view.clip};
    const double scale = std::max(placement.to_pixels.x_axis.Length(), placement.to_pixels.y_axis.Length());
    const double rest_scale = state.rest_scale * view.pixels_per_unit;
    // Zero, infinity and NaN stop here, before they reach the division and logarithm in StepToward
    // or the drawable's scale history.
    if (!std::isnormal(scale) || !std::isnormal(rest_scale)) return;

    placement.resolution = SettleResolution(drawable, rest_scale, view);
    // Only ever raises the settled size: settled at 2, a scale of 3 gives 4, while a scale of 1
    // keeps 2.
    placement.resolution = std::max(placement.resolution, StepToward(placement.resolution, scale));
    if (state.clip) placement.clip = Intersection(view.clip, PixelBounds(view.to_pixels, *state.clip));
    Guarded(drawable.object().name, [&] { drawable.Draw(Painter(list_, atlas_, placement)); });
}

double Renderer::SettleResolution(Drawable& drawable, double scale, const View& view) {
    const bool is_steady = std::exchange(drawable.last_scale_, scale) == scale;
    // A changed scale restarts the count at 0, so the fourth repeat in a row settles it.
    drawable.steady_frames_ = is_steady ? std::min(drawable.steady_frames_ + 1, kFramesToSettle) : 0;
    if (view.purpose == Purpose::still || drawable.steady_frames_ == kFramesToSettle) {
        drawable.resolution_ = scale;
    } else if (scale > drawable.resolution_ * kMostMagnification) {
        // Most things that grow come to rest at their natural size, as a page does that springs open.
        const double natural = view.pixels_per_unit;
        const bool nears_natural = scale > natural / 8 && scale <= natural * kMostMagnification;
        const bool is_new = drawable.resolution_ == 0;
        drawable.resolution_ = nears_natural ? natural : is_new ? scale : StepToward(natural, scale);
    }
    // A shrinking drawable keeps its larger size until it settles.
    return drawable.resolution_;
}

}  // namespace ember
