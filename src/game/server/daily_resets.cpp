#include "game/server/daily_resets.h"

#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/shop_product_type.h"
#include "game/items/challenge_pass_item.h"
#include "game/items/pass_item.h"
#include "game/items/quest_item.h"
#include "game/items/shop_item.h"
#include "game/server/current_user.h"
#include "game/server/save.h"

namespace ember {
namespace {

// The day's progress is a profile column, so the profile is saved in the same transaction.
template <class Step>
void ResetPass(PlayerTable table, RecordMap<int, Step>& steps) {
    for (Step& step : steps) step.StartOver();
    Save({PlayerTable::user_profile, table});
}

}  // namespace

void DailyShopReset(CurrentUser& user) {
    if (!TrueTime::IsNextDay(user.last_reset_shop_tick())) return;
    user.set_last_reset_shop_tick(TrueTime::NowLocal());
    for (ShopItem& product : user.shop_inventory) {
        const auto type = static_cast<ShopProductType>(product.design().product_type);
        if (type != ShopProductType::day_limit && type != ShopProductType::ads) continue;
        if (product.purchased_count() <= 0 && !product.next_time()) continue;
        product.StartOver();
    }
    Save(PlayerTable::user_shop);
}

void DailyQuestReset(CurrentUser& user, DailyQuests which) {
    if (!TrueTime::IsNextDay(user.last_reset_quest_tick())) return;
    user.set_last_reset_quest_tick(TrueTime::NowLocal());
    for (QuestItem& quest : user.quest_inventory) {
        if (!quest.daily() || (which == DailyQuests::active && !quest.active())) continue;
        quest.StartOver();
    }
    Save(PlayerTable::user_quest);
}

void DatedOfferRollover(CurrentUser& user) {
    const Ticks now = TrueTime::NowLocal();
    bool rolled_over = false;
    for (ShopItem& product : user.shop_inventory) {
        if (!product.IsDated()) continue;
        const auto* offer =
            ChartAssistant::main().shop_package_date.FindIf([&](const ShopPackageDateDesign& row) {
                return row.link_package_id == product.id && row.start_date <= now && now <= row.end_date;
            });
        if (!offer || offer->index == product.date_package_index()) continue;
        product.StartOver();
        product.set_date_package_index(offer->index);
        rolled_over = true;
    }
    if (rolled_over) Save(PlayerTable::user_shop);
}

void DailyPlayTimePassReset(CurrentUser& user) {
    if (!TrueTime::IsNextDay(user.last_reset_play_time_pass_tick())) return;
    TrueTime::main().set_daily_play_time(0);
    user.set_last_reset_play_time_pass_tick(TrueTime::NowLocal());
    ResetPass(PlayerTable::user_playtimepass, user.playtime_pass_inventory);
}

void DailyKillCountPassReset(CurrentUser& user) {
    if (!TrueTime::IsNextDay(user.last_reset_kill_count_pass_tick())) return;
    user.set_daily_kill_monster_count(0);
    user.set_last_reset_kill_count_pass_tick(TrueTime::NowLocal());
    ResetPass(PlayerTable::user_killcountpass, user.killcount_pass_inventory);
}

void AttendanceChallengeRestart(CurrentUser& user) {
    AttendanceChallengePassItem& attendance = user.attendance_pass();
    // A ladder that has not been climbed yet has nothing to start over.
    if (!TrueTime::IsKnown() || attendance.last_attendance_ticks <= 0 || !attendance.StartsOver()) return;
    attendance.Reset();
    Save(PlayerTable::user_challengepass, *attendance.Serialize());
}

}  // namespace ember
