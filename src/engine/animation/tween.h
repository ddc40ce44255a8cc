// Tweens move a value over game time. A tween is a routine of its owner: it can be awaited or stopped through
// its handle, and ends when the owner is deactivated. One that is stopped does not complete.
#pragma once

#include <functional>

#include "engine/animation/ease.h"
#include "engine/scene/object.h"

namespace ember {

using Tween = RoutineHandle;

struct TweenOptions {
    double seconds = 0;
    Ease ease = Ease::out_quad;
    std::function<void()> on_complete;
};

// Calls `step` every frame with the eased progress, ending on exactly 1. With no time to take, or an inactive
// owner, it completes at once.
Tween StartTween(Component& owner, TweenOptions options, std::function<void(double)> step);

// The same for a number, a Vec2 or a Color.
template <class T>
Tween TweenValue(Component& owner, T from, T to, TweenOptions options,
                 std::function<void(std::type_identity_t<T>)> set) {
    return StartTween(owner, std::move(options), [=](double progress) { set(Lerp(from, to, progress)); });
}

// Shakes an object to and fro around `rest`, ever less, and leaves it there.
Tween TweenShake(Component& owner, Ref<Object> target, Vec2 rest, double strength, double seconds);

void KillAllTweens();

}  // namespace ember
