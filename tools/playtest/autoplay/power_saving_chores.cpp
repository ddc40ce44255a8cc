#include "tools/playtest/autoplay/power_saving_chores.h"

namespace ember::playtest {
namespace {

// Play time between two rests, and the length of one.
constexpr double kSecondsBetweenRests = 1200;
constexpr double kRestSeconds = 30;
// Well past the slider's end, from its handle.
constexpr Vec2 kWakeGesture{1200, 0};

}  // namespace

void PowerSavingChores::Rest(Hands& hands, double now) {
    if (now < next_rest_) return;
    if (!Hands::Sees("Hud/btn_power_saving")) hands.Tap("Hud/btn_menu");
    if (!hands.Tap("Hud/btn_power_saving") || !hands.Await("PowerSavingPage/slr_unlock/handle")) return;
    next_rest_ = now + kSecondsBetweenRests;
    hands.WaitUntil([] { return false; }, kRestSeconds);
    hands.Slide("PowerSavingPage/slr_unlock/handle", kWakeGesture);
    hands.WaitUntil([] { return !Hands::Sees("PowerSavingPage"); }, 2);
}

}  // namespace ember::playtest
