/*
 * Drives the one scene through its frames: clock, start hooks, phases and routines run in a fixed
 * order, and destroyed objects are freed at the end. Components get onto the phase lists through
 * Enlist when they are enabled, and RunPhase takes them off again once they are disabled,
 * destroyed or do not want the phase. The lists hold Refs, so a destroyed component reads as empty
 * there.
 */
#include "engine/scene/scene.h"

#include "base/log.h"

namespace ember {
namespace {

Scene* current_scene = nullptr;

}  // namespace

Time& Time::main() {
    return Scene::main().time();
}

Scene::Scene() {
    if (current_scene) throw std::logic_error("there is a scene already");
    // Set before the root is made, because Object's constructor counts itself through main(). The
    // destructor clears it last for the same reason.
    current_scene = this;
    root_.reset(new Object("Scene"));
    root_->layer = Layer::world;
    root_->SetActive(true);
}

Scene::~Scene() {
    Clear();
    root_.reset();
    current_scene = nullptr;
}

Scene& Scene::main() {
    if (!current_scene) throw std::logic_error("there is no scene");
    return *current_scene;
}

RoutineHandle Scene::Start(Routine routine) {
    const RoutineHandle handle = scheduler_.Add(std::move(routine));
    Scheduler::RunFirstStep(handle);
    return handle;
}

void Scene::Update(double real_seconds) {
    ++time_.frame;
    time_.unscaled_delta = real_seconds;
    time_.unscaled_now += real_seconds;
    // A very long frame moves game time by kLongestDelta at most, while the unscaled clock takes
    // it in full.
    time_.delta = std::min(real_seconds, Time::kLongestDelta) * time_.scale;
    time_.now += time_.delta;
    // Moves a fifth of the way each frame: from 0.010 towards a delta of 0.020 gives 0.012. The
    // first frame has nothing to start from.
    time_.smooth_delta = time_.frame == 1 ? time_.delta : Lerp(time_.smooth_delta, time_.delta, 0.2);

    RunStartHooks();
    // The rest is carried over: if the step were 0.02, a delta of 0.05 would run two steps and
    // keep 0.01 for the next frame.
    for (fixed_debt_ += time_.delta; fixed_debt_ >= Time::kFixedDelta; fixed_debt_ -= Time::kFixedDelta) {
        RunPhase(Component::kFixedUpdate, &Component::OnFixedUpdate);
        scheduler_.Run(ResumePoint::fixed_step);
    }
    RunPhase(Component::kUpdate, &Component::OnUpdate);
    scheduler_.Run(ResumePoint::update);
    RunPhase(Component::kAnimate, &Component::OnAnimate);
    // Components enabled since the first call are started here, or RunPhase would skip them in the
    // late update.
    RunStartHooks();
    RunPhase(Component::kLateUpdate, &Component::OnLateUpdate);
}

void Scene::BeforeDraw() {
    RunPhase(Component::kBeforeDraw, &Component::OnBeforeDraw);
}

void Scene::EndFrame() {
    scheduler_.Run(ResumePoint::end_of_frame);
    if (destroyed_.empty()) return;
    // Swapped out first, so that objects destroyed while these are freed go into a fresh list.
    std::exchange(destroyed_, {}).clear();
    // A game that is never drawn never walks the last list, which would grow for ever.
    std::erase_if(phases_[Component::kBeforeDraw], [](const Ref<Component>& listed) { return !listed; });
}

void Scene::Pause() {
    RunOnAll(&Component::OnPause);
}

void Scene::Resume() {
    RunOnAll(&Component::OnResume);
}

void Scene::Quit() {
    RunOnAll(&Component::OnQuit);
}

void Scene::Clear() {
    scheduler_.StopAll();
    // Last first, so that the services, which were made first, outlive what uses them.
    while (!root_->children().empty()) root_->children().back()->Destroy();
    // The disable and destroy hooks may have started new routines.
    scheduler_.StopAll();
    for (auto& object : std::exchange(destroyed_, {})) object.reset();
}

void Scene::Enlist(Component& component) {
    if (!component.started_) unstarted_.push_back(component);
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
        // The listed_ flag prevents a second entry, and so a second call per frame, when a
        // component is disabled and enabled again before RunPhase tidies its list.
        if (component.unwanted_[phase] || std::exchange(component.listed_[phase], true)) continue;
        phases_[phase].push_back(component);
    }
}

void Scene::RunStartHooks() {
    while (!unstarted_.empty()) {
        // OnStart may enable more components, which the outer loop then picks up. One that is
        // disabled by now is dropped and enlisted again when next enabled.
        for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
            if (!component || !component->enabled_ || std::exchange(component->started_, true)) continue;
            Guarded(component->object().name, [&] { component->OnStart(); });
        }
    }
}

void Scene::RunPhase(Component::Phase phase, Hook hook) {
    auto& listed = phases_[phase];
    // By index, because hooks enable further components.
    for (size_t i = 0; i < listed.size(); ++i) {
        Component* component = listed[i].get();
        if (!component || !component->enabled_) continue;
        // A component enabled after the last start hooks can already be drawn in this frame, so
        // this phase does not wait for OnStart.
        if (!component->started_ && phase != Component::kBeforeDraw) continue;
        Guarded(component->object().name, [&] { (component->*hook)(); });
    }
    std::erase_if(listed, [phase](const Ref<Component>& entry) {
        Component* component = entry.get();
        if (!component) return true;
        component->listed_[phase] = component->enabled_ && !component->unwanted_[phase];
        return !component->listed_[phase];
    });
}

void Scene::RunOnAll(Hook hook) {
    for (Component* component : root_->GetAllInChildren<Component>()) {
        // Checked at each call, since an earlier hook may have hidden the object.
        if (component->enabled_) Guarded(component->object().name, [&] { (component->*hook)(); });
    }
}

}  // namespace ember
