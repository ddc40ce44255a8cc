/*
 * Spins only with a ticket in hand, and waits for the reward page before returning.
 */
#include "tools/playtest/autoplay/wheel_chores.h"

#include "game/shop/entry.h"

namespace ember::playtest {

void SpinTheWheel(Hands& hands) {
    if (!HasSpinTicket()) return;
    if (!Hands::Sees("Hud/btn_spinwheel")) hands.Tap("Hud/btn_menu");
    if (!hands.Tap("Hud/btn_spinwheel") || !hands.Await("SpinWheelPage/btn_spin")) return;
    // The single spin is tried only if the automatic one cannot be tapped.
    if (hands.Tap("SpinWheelPage/btn_auto") || hands.Tap("SpinWheelPage/btn_spin")) {
        hands.Await("DisplayRewardPage");
    }
}

}  // namespace ember::playtest
