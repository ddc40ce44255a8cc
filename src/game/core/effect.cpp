/*
 * Carries a pooled effect through one life: Play activates it and starts Live, which waits a
 * frame, calls Launch, polls IsComplete and ends in OnKill, which resets and parks it. Subclasses
 * supply Launch and IsComplete; AnimationEffect does so with a single clip.
 */
#include "game/core/effect.h"

#include "base/scope_guard.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/template_registry.h"
#include "game/core/content_animator.h"
#include "game/core/content_sound.h"
#include "game/core/pool_assistant.h"
#include "game/core/session.h"

namespace ember {
namespace {

const ComponentClass<AnimationEffect> kClass;

}  // namespace

void IEffect::Play() {
    // With kill_after_lifetime off, Live ends right after Launch but is_started stays true, so
    // Play does nothing until Reset.
    if (life_routine_.running() || is_started) return;
    // The pool hands instances out directly under the scene root; one still there moves to the
    // session's folder.
    if (!object().parent()->parent()) object().SetParent(*SessionAssistant::main().contents_folder);
    SetVisible(true);
    // Under a hidden parent it would never play, and so never come back.
    if (!visible()) return OnKill();
    life_routine_ = Start(Live());
}

void IEffect::OnKill() {
    Reset();
    PoolAssistant::main().Restore(*this);
}

void IEffect::PlayClip(const std::string& name) {
    if (auto* animator = object().Get<ContentAnimator>()) animator->Play(name);
    if (const auto* sound = object().Get<ContentSound>()) sound->Play(name);
}

bool IEffect::IsClipPlaying() const {
    const auto* animator = object().Get<ContentAnimator>();
    // Without an animator this is false, so an AnimationEffect completes at once, even if its
    // sound still plays.
    return animator && animator->IsPlaying();
}

Routine IEffect::Live() {
    {
        // Unseen until it is launched, so that its rest pose does not flash.
        const ScopeGuard reveal(
            [this, opacity = std::exchange(object().opacity, 0)] { object().opacity = opacity; });
        co_await NextFrame();
    }
    if (auto* trail = object().Get<TrailRenderer>()) trail->Clear();
    is_started = true;
    Launch();
    if (!kill_after_lifetime) co_return;
    co_await Until([this] { return IsComplete(); });
    OnKill();
}

void AnimationEffect::OnLoad(const TemplateNode& node) {
    clip_ = node.Text("clip", clip_);
}

}  // namespace ember
