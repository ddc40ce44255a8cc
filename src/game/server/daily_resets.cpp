/*
 * Starts shop products, quests, pass steps and the attendance challenge over when their time has
 * come, and saves the result at once. Each function first checks whether a reset is due and
 * returns without a commit if not. Otherwise it hands its changes as a closure to `Reset`, which
 * commits them with the tables to save. The daily resets write the time of the reset in that same
 * closure, so the mark and the records it speaks for are saved together.
 */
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

// A day's reset of records that queue their own columns, saved at once with `tables`.
void Reset(std::vector<RowUpdate> tables, std::function<void()> reset) {
    Commit({.kind = ChangeKind::upkeep, .apply = std::move(reset), .records = std::move(tables)});
}

// The day's progress is a profile column, so the profile is saved in the same transaction.
template <class Step>
void ResetPass(PlayerTable table, RecordMap<int, Step>& steps, std::function<void()> start_day) {
    // `start_day` is moved into the closure because it must outlive this call's parameter, while
    // the steps are held by reference and stay the player's own.
    Reset({PlayerTable::user_profile, table}, [&steps, start_day = std::move(start_day)] {
        start_day();
        for (Step& step : steps) step.StartOver();
    });
}

}  // namespace

void DailyShopReset(CurrentUser& user) {
    if (!TrueTime::IsNextDay(user.last_reset_shop_tick())) return;
    Reset({PlayerTable::user_shop}, [&user] {
        user.set_last_reset_shop_tick(TrueTime::NowLocal());
        for (ShopItem& product : user.shop_inventory) {
            const auto type = static_cast<ShopProductType>(product.design().product_type);
            if (type != ShopProductType::day_limit && type != ShopProductType::ads) continue;
            // A product with no purchases and no waiting time has nothing to clear, so it queues
            // no column. One with a count of 0 but a `next_time` still starts over.
            if (product.purchased_count() <= 0 && !product.next_time()) continue;
            product.StartOver();
        }
    });
}

void DailyQuestReset(CurrentUser& user, DailyQuests which) {
    if (!TrueTime::IsNextDay(user.last_reset_quest_tick())) return;
    Reset({PlayerTable::user_quest}, [&user, which] {
        // Both choices of `which` share this mark, so whichever runs first counts as the day's
        // reset.
        user.set_last_reset_quest_tick(TrueTime::NowLocal());
        for (QuestItem& quest : user.quest_inventory) {
            if (!quest.daily() || (which == DailyQuests::active && !quest.active())) continue;
            quest.StartOver();
        }
    });
}

void DatedOfferRollover(CurrentUser& user) {
    // The time is read once, so the check and the reset below judge every product by the same
    // moment.
    const Ticks now = TrueTime::NowLocal();
    // Gives the offer in force for a product, or null if there is none. Both the start and the end
    // date belong to the offer.
    const auto offer_of = [now](const ShopItem& product) {
        return ChartAssistant::main().shop_package_date.FindIf([&](const ShopPackageDateDesign& row) {
            return row.link_package_id == product.id && row.start_date <= now && now <= row.end_date;
        });
    };
    // A product between offers keeps its count. If it holds index 3 and the offer in force has
    // index 4, it rolls over; if that offer is still 3, it does not.
    const auto rolls_over = [&](const ShopItem& product) {
        const auto* offer = product.IsDated() ? offer_of(product) : nullptr;
        return offer && offer->index != product.date_package_index();
    };
    if (std::ranges::none_of(user.shop_inventory, rolls_over)) return;
    // The closure refers to this function's local lambdas, so it has to run before the function
    // returns.
    Reset({PlayerTable::user_shop}, [&] {
        for (ShopItem& product : user.shop_inventory) {
            if (!rolls_over(product)) continue;
            const int index = offer_of(product)->index;
            product.StartOver();
            // Written after `StartOver`, so the product ends up with the offer it was reset for
            // and the next call finds nothing to roll over.
            product.set_date_package_index(index);
        }
    });
}

void DailyPlayTimePassReset(CurrentUser& user) {
    if (!TrueTime::IsNextDay(user.last_reset_play_time_pass_tick())) return;
    ResetPass(PlayerTable::user_playtimepass, user.playtime_pass_inventory, [&user] {
        user.set_daily_play_time(0);
        user.set_last_reset_play_time_pass_tick(TrueTime::NowLocal());
    });
}

void DailyKillCountPassReset(CurrentUser& user) {
    if (!TrueTime::IsNextDay(user.last_reset_kill_count_pass_tick())) return;
    ResetPass(PlayerTable::user_killcountpass, user.killcount_pass_inventory, [&user] {
        user.set_daily_kill_monster_count(0);
        user.set_last_reset_kill_count_pass_tick(TrueTime::NowLocal());
    });
}

void AttendanceChallengeRestart(CurrentUser& user) {
    AttendanceChallengePassItem& attendance = user.attendance_pass();
    // A ladder that has not been climbed yet has nothing to start over.
    if (!TrueTime::IsKnown() || attendance.last_attendance_ticks() <= 0 || !attendance.StartsOver()) return;
    Reset({PlayerTable::user_challengepass}, [&attendance] { attendance.Reset(); });
}

}  // namespace ember
