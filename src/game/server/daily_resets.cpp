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

// Moves the reset time to now, and starts the change set that says so.
TableParam StartDay(Ticks& last_reset) {
    last_reset = TrueTime::NowLocal();
    return {{"reset_time", last_reset}};
}

// The day's progress is a profile column, so the profile is saved in the same transaction.
template <class Step>
void ResetPass(PlayerTable table, Ticks& last_reset, RecordMap<int, Step>& steps) {
    TableParam changes = StartDay(last_reset);
    for (Step& step : steps) {
        step = Step(step.id);
        changes.Merge(step.param());
    }
    Save({PlayerTable::user_profile, {table, std::move(changes)}});
}

}  // namespace

void DailyShopReset(CurrentUser& user) {
    if (!TrueTime::IsNextDay(user.last_reset_shop_tick)) return;
    TableParam changes = StartDay(user.last_reset_shop_tick);
    for (ShopItem& product : user.shop_inventory) {
        const auto type = static_cast<ShopProductType>(product.design().product_type);
        if (type != ShopProductType::day_limit && type != ShopProductType::ads) continue;
        if (product.purchased_count <= 0 && !product.next_time) continue;
        product.purchased_count = 0;
        product.next_time.reset();
        changes.Merge(product.param());
    }
    Save(PlayerTable::user_shop, std::move(changes));
}

void DailyQuestReset(CurrentUser& user, DailyQuests which) {
    if (!TrueTime::IsNextDay(user.last_reset_quest_tick)) return;
    TableParam changes = StartDay(user.last_reset_quest_tick);
    for (QuestItem& quest : user.quest_inventory) {
        if (!quest.daily() || (which == DailyQuests::active && !quest.active())) continue;
        quest.Reset();
        changes.Merge(quest.param());
    }
    Save(PlayerTable::user_quest, std::move(changes));
}

void DatedOfferRollover(CurrentUser& user) {
    const Ticks now = TrueTime::NowLocal();
    TableParam changes;
    for (ShopItem& product : user.shop_inventory) {
        if (!product.IsDated()) continue;
        const auto* offer =
            ChartAssistant::main().shop_package_date.FindIf([&](const ShopPackageDateDesign& row) {
                return row.link_package_id == product.id && row.start_date <= now && now <= row.end_date;
            });
        if (!offer || offer->index == product.date_package_index) continue;
        product.purchased_count = 0;
        product.next_time.reset();
        product.date_package_index = offer->index;
        changes.Merge(product.param());
    }
    if (!changes.empty()) Save(PlayerTable::user_shop, std::move(changes));
}

void DailyPlayTimePassReset(CurrentUser& user) {
    if (!TrueTime::IsNextDay(user.last_reset_play_time_pass_tick)) return;
    TrueTime::main().set_daily_play_time(0);
    ResetPass(PlayerTable::user_playtimepass, user.last_reset_play_time_pass_tick,
              user.playtime_pass_inventory);
}

void DailyKillCountPassReset(CurrentUser& user) {
    if (!TrueTime::IsNextDay(user.last_reset_kill_count_pass_tick)) return;
    user.set_daily_kill_monster_count(0);
    ResetPass(PlayerTable::user_killcountpass, user.last_reset_kill_count_pass_tick,
              user.killcount_pass_inventory);
}

void AttendanceChallengeRestart(CurrentUser& user) {
    AttendanceChallengePassItem& attendance = *user.attendance_pass;
    // A ladder that has not been climbed yet has nothing to start over.
    if (!TrueTime::IsKnown() || attendance.last_attendance_ticks <= 0 || !attendance.StartsOver()) return;
    attendance.Reset();
    Save(PlayerTable::user_challengepass, *attendance.Serialize());
}

}  // namespace ember
