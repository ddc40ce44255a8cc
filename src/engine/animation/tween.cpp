/*
 * Runs tweens as routines that call a step function once a frame until their time is up.
 */
#include "engine/animation/tween.h"

#include "engine/scene/scene.h"

namespace ember {
namespace {

Routine Play(TweenOptions options, std::function<void(double)> step) {
    // With 0 seconds the loop is skipped, so nothing is divided by 0 and step(1) comes first.
    for (double elapsed = 0; elapsed < options.seconds; elapsed += Time::main().delta) {
        step(Eased(options.ease, elapsed / options.seconds));
        co_await NextFrame();
    }
    step(1);
    if (options.on_complete) options.on_complete();
}

}  // namespace

Tween StartTween(Component& owner, TweenOptions options, std::function<void(double)> step) {
    if (!owner.visible()) {
        options.seconds = 0;
        // The scene runs it in place of the invisible owner; with 0 seconds it never waits for a
        // frame.
        return Scene::main().Start(Play(std::move(options), std::move(step)));
    }
    const Tween tween = owner.Start(Play(std::move(options), std::move(step)));
    Scheduler::MarkAsTween(tween);
    return tween;
}

Tween TweenShake(Component& owner, Ref<Object> target, Vec2 rest, double strength, double seconds) {
    constexpr double kSwingsPerSecond = 50;
    constexpr Vec2 kDirection(0.6, 0.8);
    return StartTween(owner, {seconds, Ease::linear}, [=](double progress) {
        // kDirection has length 1, so `strength` bounds the distance, and 1 - progress brings it
        // down to 0 at the end.
        const double swing = std::sin(progress * seconds * kSwingsPerSecond * std::numbers::pi);
        if (target) target->position = rest + kDirection * (strength * swing * (1 - progress));
    });
}

void KillAllTweens() {
    Scene::main().scheduler().StopTweens();
}

}  // namespace ember
