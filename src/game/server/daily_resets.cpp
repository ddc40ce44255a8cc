#include "game/server/daily_resets.h"

#include <algorithm>
#include <functional>

#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/shop_product_type.h"
#include "game/items/challenge_pass_item.h"
#include "game/items/economy/change.h"
#include "game/items/pass_item.h"
#include "game/items/quest_item.h"
#include "game/items/shop_item.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

// A day's reset, saved at once: `reset` changes the records, and gives the rows that say so.
void Reset(std::function<std::vector<RowUpdate>()> reset) {
    Commit({.kind = ChangeKind::upkeep, .record = std::move(reset)});
}

// Moves the reset time to now, and starts the change set that says so.
TableParam StartDay(Ticks& last_reset) {
    last_reset = TrueTime::NowLocal();
    return {{"reset_time", last_reset}};
}

// The day's progress is a profile column, which `clear_progress` sets to zero; the profile is saved in the
// same transaction.
template <class Step>
void ResetPass(PlayerTable table, Ticks& last_reset, RecordMap<int, Step>& steps,
               std::function<void()> clear_progress) {
    Reset(
        [table, &last_reset, &steps, clear_progress = std::move(clear_progress)]() -> std::vector<RowUpdate> {
            clear_progress();
            TableParam changes = StartDay(last_reset);
            for (Step& step : steps) {
                step = Step(step.id);
                changes.Merge(step.param());
            }
            return {RowUpdate(PlayerTable::user_profile), RowUpdate(table, std::move(changes))};
        });
}

}  // namespace

void DailyShopReset(CurrentUser& user) {
    if (!TrueTime::IsNextDay(user.last_reset_shop_tick)) return;
    Reset([&user]() -> std::vector<RowUpdate> {
        TableParam changes = StartDay(user.last_reset_shop_tick);
        for (ShopItem& product : user.shop_inventory) {
            const auto type = static_cast<ShopProductType>(product.design().product_type);
            if (type != ShopProductType::day_limit && type != ShopProductType::ads) continue;
            if (product.purchased_count <= 0 && !product.next_time) continue;
            product.purchased_count = 0;
            product.next_time.reset();
            changes.Merge(product.param());
        }
        return {{PlayerTable::user_shop, std::move(changes)}};
    });
}

void DailyQuestReset(CurrentUser& user, DailyQuests which) {
    if (!TrueTime::IsNextDay(user.last_reset_quest_tick)) return;
    Reset([&user, which]() -> std::vector<RowUpdate> {
        TableParam changes = StartDay(user.last_reset_quest_tick);
        for (QuestItem& quest : user.quest_inventory) {
            if (!quest.daily() || (which == DailyQuests::active && !quest.active())) continue;
            quest.Reset();
            changes.Merge(quest.param());
        }
        return {{PlayerTable::user_quest, std::move(changes)}};
    });
}

void DatedOfferRollover(CurrentUser& user) {
    const Ticks now = TrueTime::NowLocal();
    const auto offer_of = [now](const ShopItem& product) {
        return ChartAssistant::main().shop_package_date.FindIf([&](const ShopPackageDateDesign& row) {
            return row.link_package_id == product.id && row.start_date <= now && now <= row.end_date;
        });
    };
    const auto rolls_over = [&](const ShopItem& product) {
        const auto* offer = product.IsDated() ? offer_of(product) : nullptr;
        return offer && offer->index != product.date_package_index;
    };
    if (std::ranges::none_of(user.shop_inventory, rolls_over)) return;
    Reset([&]() -> std::vector<RowUpdate> {
        TableParam changes;
        for (ShopItem& product : user.shop_inventory) {
            if (!rolls_over(product)) continue;
            product.purchased_count = 0;
            product.next_time.reset();
            product.date_package_index = offer_of(product)->index;
            changes.Merge(product.param());
        }
        return {{PlayerTable::user_shop, std::move(changes)}};
    });
}

void DailyPlayTimePassReset(CurrentUser& user) {
    if (!TrueTime::IsNextDay(user.last_reset_play_time_pass_tick)) return;
    ResetPass(PlayerTable::user_playtimepass, user.last_reset_play_time_pass_tick,
              user.playtime_pass_inventory, [] { TrueTime::main().set_daily_play_time(0); });
}

void DailyKillCountPassReset(CurrentUser& user) {
    if (!TrueTime::IsNextDay(user.last_reset_kill_count_pass_tick)) return;
    ResetPass(PlayerTable::user_killcountpass, user.last_reset_kill_count_pass_tick,
              user.killcount_pass_inventory, [&user] { user.set_daily_kill_monster_count(0); });
}

void AttendanceChallengeRestart(CurrentUser& user) {
    AttendanceChallengePassItem& attendance = *user.attendance_pass;
    // A ladder that has not been climbed yet has nothing to start over.
    if (!TrueTime::IsKnown() || attendance.last_attendance_ticks <= 0 || !attendance.StartsOver()) return;
    Reset([&attendance]() -> std::vector<RowUpdate> {
        attendance.Reset();
        return {{PlayerTable::user_challengepass, *attendance.Serialize()}};
    });
}

}  // namespace ember
