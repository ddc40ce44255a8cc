/*
 * Decides whether the two attendance bonuses can be claimed, opens their pages and reports what
 * was paid, which the controllers hold.
 */
#include "game/shop/attendance/entry.h"

#include "game/core/project.h"
#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/server/current_user.h"
#include "game/shop/attendance/daily_bonus.h"
#include "game/shop/attendance/weekly_bonus.h"

namespace ember {

bool IsDailyBonusDue() {
    // While the time is not known nothing is due, so the claim handlers, which ask here too, pay
    // nothing.
    return TrueTime::IsKnown() && TrueTime::IsNextDay(CurrentUser::main().last_daily_bonus_ticks());
}

bool IsWeeklyBonusDue() {
    const CurrentUser& user = CurrentUser::main();
    return TrueTime::IsKnown() &&
           user.weekly_bonus_count() < static_cast<int>(ChartAssistant::main().attendance_week.size()) &&
           TrueTime::IsNextDay(user.last_weekly_bonus_ticks());
}

Ref<Page> OpenDailyBonus() {
    // Emptied before the page opens; otherwise closing it without a claim would report the
    // previous payment.
    Resolve<DailyBonusController>().rewards.clear();
    return OpenWith<DailyBonusPage, DailyBonusController>(SafeAreaType::front_safe_area);
}

Ref<Page> OpenWeeklyBonus() {
    Resolve<WeeklyBonusController>().rewards.clear();
    return OpenWith<WeeklyBonusPage, WeeklyBonusController>(SafeAreaType::front_safe_area);
}

const Rewards& DailyBonusClaim() {
    // A reference to the controller's own list, which the next opening empties: copy it to keep it
    // longer.
    return Resolve<DailyBonusController>().rewards;
}

const Rewards& WeeklyBonusClaim() {
    return Resolve<WeeklyBonusController>().rewards;
}

}  // namespace ember
