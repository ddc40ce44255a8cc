#include "tools/playtest/autoplay/newbie_chores.h"

namespace ember::playtest {
namespace {

// A hint is a look at where the step is done; the other chores do the step itself.
constexpr double kHintSeconds = 120;
// The panel folds away and back after a claim, and answers again once it is back.
constexpr double kPanelSeconds = 1;

}  // namespace

void NewbieChores::Follow(double now) {
    if (Hands::Sees("Hud/newbie_indicator/reward/complete")) {
        if (!hands_.Tap("Hud/newbie_indicator/quest/btn_self") || !hands_.Await("DisplayRewardPage")) return;
        hands_.Tap("DisplayRewardPage/btn_bgClose");
        hands_.WaitUntil([] { return false; }, kPanelSeconds);
        return;
    }
    if (now < next_hint_ || !Hands::Sees("Hud/newbie_indicator/short_cut")) return;
    next_hint_ = now + kHintSeconds;
    hands_.Tap("Hud/newbie_indicator/quest/btn_self");
}

}  // namespace ember::playtest
