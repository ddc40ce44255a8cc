#include "tools/playtest/autoplay/attendance_chores.h"

#include "game/shop/attendance/entry.h"

namespace ember::playtest {
namespace {

// Opens the menu's bubble unless it is open; false when the menu is still locked.
bool OpenBubble(Hands& hands) {
    return Hands::Sees("Hud/btn_daily_bonus") ||
           (hands.Tap("Hud/btn_menu") && Hands::Sees("Hud/btn_daily_bonus"));
}

}  // namespace

void ClaimAttendance(Hands& hands) {
    if (IsWeeklyBonusDue() && OpenBubble(hands) && Hands::Sees("Hud/dot_weekly_bonus") &&
        hands.Tap("Hud/btn_weekly_bonus")) {
        // Only today's cell takes a tap.
        hands.Tap("WeeklyBonusPage/btn_cell");
        hands.ReturnToMainScreen();
    }
    if (IsDailyBonusDue() && OpenBubble(hands) && Hands::Sees("Hud/dot_daily_bonus") &&
        hands.Tap("Hud/btn_daily_bonus")) {
        hands.Tap("DailyBonusPage/btn_confirm");
    }
}

}  // namespace ember::playtest
