/*
 * Goes through the buffs and starts those worth starting from BuffAdsPage, waiting for each to run
 * before it goes on to the next.
 */
#include "tools/playtest/autoplay/buff_chores.h"

#include <fmt/format.h>

#include "game/items/buff_schedule.h"
#include "game/server/current_user.h"

namespace ember::playtest {
namespace {

// StartBuffs indexes this with the buff's id minus one, so id 1 takes cell_attack and the order
// must follow the ids.
constexpr const char* kCells[] = {"cell_attack", "cell_speed", "cell_gold", "cell_core"};

bool Wants(const BuffSchedule& buff, bool watches_ads) {
    // A negative elapsed time marks a buff that is not running.
    return buff.elapsed_time() < 0 && (buff.free_count() < BuffSchedule::kMostFreeCount || watches_ads);
}

}  // namespace

void StartBuffs(Hands& hands, bool watches_ads) {
    CurrentUser& user = CurrentUser::main();
    if (user.remove_ads() || !user.first_failed_boss()) return;
    for (const auto& [id, name] : EnumNames(BuffID{})) {
        if (!Wants(user[id], watches_ads)) continue;
        if (!Hands::Sees("BuffAdsPage") && !hands.Tap("Hud/btn_attack")) return;
        if (!hands.Tap(fmt::format("BuffAdsPage/{}/btn_buff", kCells[static_cast<int>(id) - 1]))) continue;
        // An advertisement plays to its end first.
        hands.WaitUntil([&] { return user[id].elapsed_time() >= 0; }, 60);
        hands.ReturnTo("BuffAdsPage");
    }
}

}  // namespace ember::playtest
