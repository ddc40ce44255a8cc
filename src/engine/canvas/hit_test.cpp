/*
 * Finds the objects that take touches at a point of the screen. Gather walks down from the
 * camera's object and collects hits in scene order, passing transform and sorting by value, so a
 * nested canvas affects only its own branch. HitsAt then sorts the hits, turns them round to put
 * the topmost first, and drops near misses that cover a small exact hit.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"

namespace ember {
namespace {

struct Hit {
    Object* object = nullptr;
    Sorting sorting;
    // Set when the object's reach extends beyond its rectangle.
    bool small = false;
    // The point lies within the object's reach, but outside its rectangle.
    bool near_miss = false;
};

// The first handler that takes touches decides. No value means that none does, whereas 0 means
// touches count only within the rectangle.
std::optional<double> ReachOf(const Object& object) {
    for (const auto& component : object.components()) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
        if (handler && handler->TakesTouches()) return handler->TouchReach();
    }
    return std::nullopt;
}

void Gather(Object& object, const Affine& parent, Sorting sorting, Vec2 point, std::vector<Hit>& hits) {
    // Leaves out the object and its whole branch.
    if (const auto* group = object.Get<CanvasGroup>(); group && !group->blocks_touches) return;
    if (const auto* canvas = object.Get<Canvas>()) sorting = canvas->sorting;

    const auto* rect = object.Get<RectTransform>();
    if (const auto reach = rect ? ReachOf(object) : std::nullopt) {
        // Without its own pose, so that a button does not shrink away from under the finger.
        const Rect area =
            (parent * Affine::From(object.position, object.rotation, object.scale)).Bounds(rect->rect());
        const Rect reached{area.min - Vec2(*reach, *reach), area.max + Vec2(*reach, *reach)};
        if (!area.empty() && reached.Contains(point))
            hits.push_back({&object, sorting, *reach > 0, !area.Contains(point)});
    }

    // Children do follow the pose, unlike the object's own area above.
    const Affine transform = parent * object.LocalTransform();
    const auto* clipper = object.Get<Clipper>();
    // Comes after the object's own test, because a clipper limits its children and not itself.
    if (clipper && !transform.Bounds(clipper->ClipRect()).Contains(point)) return;
    for (Object* child : object.children()) {
        if (child->active()) Gather(*child, transform, sorting, point, hits);
    }
}

}  // namespace

std::vector<Object*> HitsAt(Vec2 screen_position) {
    const Camera* camera = Camera::Of(Layer::ui);
    if (!camera || !camera->PixelRect().Contains(screen_position)) return {};
    Object& canvas = camera->object();
    std::vector<Hit> hits;
    Gather(canvas, canvas.parent()->WorldTransform(), {}, camera->ScreenToWorld(screen_position), hits);
    // Stable, so among equals later siblings stay later and end up on top.
    std::ranges::stable_sort(hits, {}, &Hit::sorting);

    // Small neighbours reach over one another; the one that was really touched wins.
    std::vector<Object*> objects;
    for (const Hit& hit : std::views::reverse(hits)) objects.push_back(hit.object);
    const auto exact =
        std::find_if(hits.rbegin(), hits.rend(), [](const Hit& hit) { return !hit.near_miss; });
    // If the topmost exact hit is a small control, the near misses before it go. If it is a large
    // panel they stay, so a touch just beside a small button still reaches the button.
    if (exact != hits.rend() && exact->small)
        objects.erase(objects.begin(), objects.begin() + (exact - hits.rbegin()));
    return objects;
}

}  // namespace ember
