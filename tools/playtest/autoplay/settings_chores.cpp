/*
 * Opens the settings on the first of every twelve calls and taps one tab, chosen from the same
 * call count.
 */
#include "tools/playtest/autoplay/settings_chores.h"

#include <iterator>

namespace ember::playtest {
namespace {

constexpr int kRoundsBetweenLooks = 12;

constexpr const char* kTabs[] = {"SettingPage/tab_game", "SettingPage/tab_notification",
                                 "SettingPage/tab_language", "SettingPage/tab_information"};
// An index into kTabs, so it must change if the tabs are reordered.
constexpr int kAccountTab = 3;

}  // namespace

void LookAtSettings(Hands& hands) {
    static int rounds = 0;
    if (rounds++ % kRoundsBetweenLooks != 0) return;
    if (!Hands::Sees("Hud/btn_setting")) hands.Tap("Hud/btn_menu");
    if (!hands.Tap("Hud/btn_setting") || !hands.Await("SettingPage/menu")) return;
    // Call 1 gives 1 / 12 = 0, call 37 gives 3, the tab with the terms, and call 49 wraps to 0.
    const int tab = rounds / kRoundsBetweenLooks % static_cast<int>(std::size(kTabs));
    if (hands.Tap(kTabs[tab]) && tab == kAccountTab && hands.Await("SettingPage/btn_terms"))
        hands.Tap("SettingPage/btn_terms");
}

}  // namespace ember::playtest
