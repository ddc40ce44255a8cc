/*
 * Builds tappable boxes from templates and finds those under a point by testing each active
 * collider in the scene.
 */
#include "engine/input/collider.h"

#include "engine/scene/scene.h"
#include "engine/scene/template_registry.h"

namespace ember {
namespace {

const TemplateDetail kCollider{"collider", [](Object& object, const TemplateNode& node) {
                                   // With size "2 1.5" and centre "0 0.5" the box runs from (-1,
                                   // -0.25) to (1, 1.25).
                                   const Vec2 half = node.Vector("size", {1, 1}) / 2;
                                   const Vec2 centre = node.Vector("centre");
                                   object.GetOrAdd<Collider>().box = {centre - half, centre + half};
                               }};

}  // namespace

std::vector<Collider*> Collider::AllAt(Vec2 world) {
    auto colliders = Scene::main().root().GetAllInChildren<Collider>();
    std::erase_if(colliders, [world](const Collider* collider) { return !collider->Contains(world); });
    return colliders;
}

bool Collider::Contains(Vec2 world) const {
    // The box is moved into the world as an upright Rect, so a rotated object is tested by the
    // bounds around it.
    return visible() && object().WorldTransform().Bounds(box).Contains(world);
}

}  // namespace ember
