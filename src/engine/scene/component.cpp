#include "engine/scene/component.h"

#include "base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace ember {

Component::~Component() = default;

void Component::SetVisible(bool visible) const {
    object_->SetActive(visible);
}

bool Component::visible() const {
    return object_->active();
}

RoutineHandle Component::Start(Routine routine) {
    if (!visible()) return {};
    std::erase_if(routines_, [](const RoutineHandle& held) { return !held.running(); });
    // Listed before it runs, so that it is stopped if its first step deactivates the object.
    const RoutineHandle handle = routines_.emplace_back(Scene::main().scheduler().Add(std::move(routine)));
    Scheduler::RunFirstStep(handle);
    return handle;
}

void Component::Restart(RoutineHandle& slot, Routine routine) {
    slot.Stop();
    slot = Start(std::move(routine));
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

// Any hook may show or hide the object again, so the state is read anew after each.
void Component::FollowObject() {
    if (!visible()) StopAllRoutines();
    if (visible() && !std::exchange(created_, true)) Guarded(object_->name, [this] { OnCreate(); });
    if (visible() == enabled_) return;
    enabled_ = !enabled_;
    if (enabled_) Scene::main().Enlist(*this);
    Guarded(object_->name, [this] { enabled_ ? OnEnable() : OnDisable(); });
}

void Component::RunDestroyHook() {
    if (std::exchange(created_, false)) Guarded(object_->name, [this] { OnDestroy(); });
}

}  // namespace ember
