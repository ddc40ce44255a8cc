/*
 * Plays the daily and weekly attendance bonuses through their pages, from the tap to the goods in
 * the user's inventory. The tests set the game's clock to chosen local times, open a page, tap or
 * call its controller, and count the claims. Whether a bonus is due depends on the local day of
 * the last claim, so a test that wants another claim moves either the clock or that stored time.
 * Some end with a restart, to show that the result was saved and not just held in memory.
 */
#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/items/costume_item.h"
#include "game/items/weapon_item.h"
#include "game/server/current_user.h"
#include "game/shop/attendance/daily_bonus.h"
#include "game/shop/attendance/entry.h"
#include "game/shop/attendance/weekly_bonus.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

constexpr Ticks kHour = kTicksPerHour;

class Attendance : public PlayerTest {
protected:
    static CurrentUser& user() { return CurrentUser::main(); }

    // Sets the game's clock to that local time of January 2030 in a zone `zone` ahead of UTC.
    static void SetLocal(int day, int hour, int minute, Ticks zone = 0) {
        const Ticks local = ToTicks({.year = 2030, .month = 1, .day = day, .hour = hour, .minute = minute});
        // The clock takes UTC and the offset separately. 23:59 on the 3rd in a zone 9 hours ahead
        // is set as 14:59 UTC.
        TrueTime::main().SetTime(local - zone, zone);
    }

    // Closes whatever is open first, so that the page is built anew for the current time, and
    // waits for it to appear.
    DailyBonusPage* OpenDaily() {
        UIAssistant::main().CloseAll();
        OpenDailyBonus();
        Wait(0.5);
        return Opened<DailyBonusPage>();
    }
    WeeklyBonusPage* OpenWeekly() {
        UIAssistant::main().CloseAll();
        OpenWeeklyBonus();
        Wait(0.5);
        return Opened<WeeklyBonusPage>();
    }

    // Taps the confirm button; true when that paid.
    bool ClaimDaily() {
        const int before = user().daily_bonus_count();
        // The tap is made even when the button is disabled, so a refused claim shows as an
        // unchanged count.
        Tap(OpenDaily(), "btn_confirm");
        return user().daily_bonus_count() == before + 1;
    }

    static bool ConfirmEnabled(const DailyBonusPage* page) {
        return page->object().Find("btn_confirm")->Get<Button>()->IsInteractable();
    }
    // The days of the calendar that show their claimed mark.
    static int TickedDays(const DailyBonusPage* page) { return CountShown(page->object(), "img_disable"); }
    // Counts the object itself and then everything below it. It also goes down into inactive
    // objects, so a match counts by what its own active() says.
    static int CountShown(const Object& object, std::string_view name) {
        int shown = object.name == name && object.active();
        for (const Object* child : object.children()) shown += CountShown(*child, name);
        return shown;
    }

    double StoredNumber(PlayerTable table, const std::string& column) const {
        const std::string stored = Stored(table, column);
        return stored == "null" ? 0 : std::stod(stored);
    }
};

TEST_F(Attendance, EachClaimPaysTheNextDayOfItsCycle) {
    // After so many claims, the next one pays this day of the rows of this type.
    const struct {
        int claims;
        int type;
        int day;
    } cases[] = {{0, 1, 1},      {1, 1, 2},     {29, 1, 30},  {30, 9999, 1},
                 {59, 9999, 30}, {60, 9999, 1}, {95, 9999, 6}};
    // The first 30 claims follow type 1, and after them type 9999 repeats every 30. With 95
    // claims, 65 lie beyond the first cycle and 65 leaves 5 when divided by 30, so the next is day
    // 6.
    for (const auto& [claims, type, day] : cases) {
        SCOPED_TRACE(claims);
        user().set_daily_bonus_count(claims);
        // Puts the last claim on the day before, since a second claim on one day would be refused.
        user().set_last_daily_bonus_ticks(TrueTime::NowLocal() - kTicksPerDay);
        const AttendanceDesign* row = DailyBonusController::NextRow();
        ASSERT_TRUE(row);
        EXPECT_EQ(row->at_type, type);
        EXPECT_EQ(row->day_count, day);

        // Earlier cases may have paid the same goods, so the gain is measured from what is held
        // now.
        const double held = user()[row->reward_id];
        ASSERT_TRUE(ClaimDaily());
        EXPECT_EQ(user()[row->reward_id], held + row->reward_count);
        EXPECT_EQ(Resolve<DailyBonusController>().rewards.size(), 1u);
    }
}

TEST_F(Attendance, TheThirtiethClaimShowsItsCycleForTheRestOfTheDayAndTheNextCycleTomorrow) {
    SetLocal(10, 20, 0);
    user().set_daily_bonus_count(29);
    user().set_last_daily_bonus_ticks(TrueTime::NowLocal() - kTicksPerDay);
    ASSERT_TRUE(ClaimDaily());

    // The count of 30 already leads to the next cycle, but for the rest of this day the page must
    // show the finished one with all its marks.
    DailyBonusPage* page = OpenDaily();
    EXPECT_EQ(TickedDays(page), 30);
    EXPECT_FALSE(ConfirmEnabled(page));
    EXPECT_EQ(Resolve<DailyBonusController>().list.front().at_type, 1);

    // Four hours later it is another local day, and the same count now shows the next cycle with
    // nothing claimed.
    SetLocal(11, 0, 1);
    page = OpenDaily();
    EXPECT_EQ(TickedDays(page), 0);
    EXPECT_TRUE(ConfirmEnabled(page));
    EXPECT_EQ(Resolve<DailyBonusController>().list.front().at_type, 9999);
    ASSERT_TRUE(ClaimDaily());
    EXPECT_EQ(TickedDays(OpenDaily()), 1);
}

// The local day turns at the device's midnight, and only on the game's clock.
TEST_F(Attendance, ADayIsACalendarDayOfTheLocalClockInEveryZone) {
    // Near midnight the local day and the UTC day differ: 23:59 on the 3rd is 07:59 UTC on the 4th
    // in the zone 8 hours behind. Counting by UTC would fail in one zone or another.
    for (const Ticks zone : {9 * kHour, Ticks{0}, -8 * kHour}) {
        SCOPED_TRACE(zone / kHour);
        // Forgets the claim of the previous zone, which would otherwise block the first one here.
        user().set_last_daily_bonus_ticks(0);
        SetLocal(3, 23, 59, zone);
        EXPECT_TRUE(ClaimDaily());
        EXPECT_FALSE(IsDailyBonusDue());
        EXPECT_FALSE(ClaimDaily());

        SetLocal(4, 0, 1, zone);
        EXPECT_TRUE(IsDailyBonusDue());
        EXPECT_TRUE(ClaimDaily());
        // Almost a full day after the last claim, but still the same date.
        SetLocal(4, 23, 59, zone);
        EXPECT_FALSE(ClaimDaily());
    }
}

TEST_F(Attendance, APageLeftOpenAcrossMidnightOffersTheNewDayOnce) {
    SetLocal(5, 23, 59);
    ASSERT_TRUE(ClaimDaily());
    DailyBonusPage* page = OpenDaily();
    EXPECT_FALSE(ConfirmEnabled(page));

    // Opening the page took some time, so the clock is put back to 23:59:00. With 59 seconds
    // added, the wait of 3 carries the open page across midnight.
    SetLocal(5, 23, 59);
    TrueTime::main().SetTime(TrueTime::Now() + 59 * kTicksPerSecond, 0);
    Wait(3);
    // The page must renew itself in place, not be closed and opened again.
    ASSERT_EQ(Opened<DailyBonusPage>(), page);
    EXPECT_TRUE(ConfirmEnabled(page));
    Tap(page, "btn_confirm");
    Tap(page, "btn_confirm");
    // One claim before midnight and one after it; the second tap pays nothing.
    EXPECT_EQ(user().daily_bonus_count(), 2);
}

TEST_F(Attendance, ADoubleTapPaysOnce) {
    DailyBonusPage* page = OpenDaily();
    // A copy, because NextRow moves on to another row once the claim is made.
    const AttendanceDesign row = *DailyBonusController::NextRow();
    Tap(page, "btn_confirm");
    Tap(page, "btn_confirm");
    OpenDaily();
    Tap(Opened<DailyBonusPage>(), "btn_confirm");
    Wait(1);
    // The count and the goods are then read from what was saved, so a second payment would show
    // there too.
    Restart();
    EXPECT_EQ(user().daily_bonus_count(), 1);
    EXPECT_EQ(user()[row.reward_id], row.reward_count);
}

TEST_F(Attendance, TheWeeklyDaysComeOneALocalDayInOrder) {
    WeeklyBonusPage* page = OpenWeekly();
    // Cells count from 0 and days from 1, so this is the cell of day 2, which cannot be claimed
    // before day 1.
    page->cell(1).btn_cell->Click();
    EXPECT_EQ(user().weekly_bonus_count(), 0);
    // Goes past the button straight to the controller, which has to refuse the day by itself.
    page->controller().OnClickDay(*page, 2);
    EXPECT_EQ(user().weekly_bonus_count(), 0);
    Tap(page, "btn_cell");  // The first cell
    EXPECT_EQ(user().weekly_bonus_count(), 1);
    EXPECT_FALSE(IsWeeklyBonusDue());

    page = OpenWeekly();
    // Day 2 is next in order, but day 1 was claimed on this same local day.
    page->controller().OnClickDay(*page, 2);
    EXPECT_EQ(user().weekly_bonus_count(), 1);
}

TEST_F(Attendance, WeeklyRewardsAddGoodsWeaponCopiesAndCostumeLevels) {
    const RewardItem weapon = WeeklyBonusController::LineOf(2);
    const RewardItem costume = WeeklyBonusController::LineOf(7);
    ASSERT_EQ(weapon.type, RewardType::weapon);
    ASSERT_EQ(costume.type, RewardType::costume);
    // Starts above zero to show that the reward adds levels and does not set them.
    user()[CostumeID{costume.id}].set_level(3);
    const int copies = user()[weapon.id].real_count();

    for (int day = 1; day <= WeeklyBonusPage::kDays; ++day) {
        SCOPED_TRACE(day);
        // Gives each claim a date of its own, from the 2nd of January to the 8th.
        SetLocal(day + 1, 12, 0);
        WeeklyBonusPage* page = OpenWeekly();
        page->controller().OnClickDay(*page, day);
        EXPECT_EQ(user().weekly_bonus_count(), day);
    }
    EXPECT_FALSE(IsWeeklyBonusDue());
    // After the seventh claim the weekly bonus is over, however many days pass.
    SetLocal(20, 12, 0);
    EXPECT_FALSE(IsWeeklyBonusDue());
    Wait(2);
    Restart();
    EXPECT_EQ(user().weekly_bonus_count(), 7);
    EXPECT_EQ(user()[weapon.id].real_count(), copies + 1);
    EXPECT_EQ(user()[CostumeID{costume.id}].level(), 3 + static_cast<int>(costume.count));
    EXPECT_EQ(user()[ItemID::cash], 300 + 3000);
}

// Every cell draws its own reward, weapons and costumes too, and a claimed one is marked.
TEST_F(Attendance, EachWeeklyCellShowsItsRewardAndState) {
    // One claim made yesterday leaves day 1 marked as claimed, day 2 open today, and the rest
    // neither.
    user().set_weekly_bonus_count(1);
    user().set_last_weekly_bonus_ticks(TrueTime::NowLocal() - kTicksPerDay);
    WeeklyBonusPage* page = OpenWeekly();
    for (int day = 1; day <= WeeklyBonusPage::kDays; ++day) {
        SCOPED_TRACE(day);
        const Object& cell = page->cell(day - 1).object();
        const RewardItem line = WeeklyBonusController::LineOf(day);
        EXPECT_EQ(cell.Find("img_icon")->Get<Image>()->sprite()->name, line.IconName());
        EXPECT_EQ(cell.Find("txt_count")->Get<Text>()->text(), line.CountText());
        EXPECT_EQ(cell.Find("disable")->active(), day == 1);
        EXPECT_EQ(cell.Find("today")->active(), day == 2);
        EXPECT_EQ(cell.Find("btn_cell")->Get<Button>()->IsInteractable(), day == 2);
    }
    EXPECT_EQ(WeeklyBonusController::LineOf(2).IconName(),
              Format("wp_{0}", WeeklyBonusController::LineOf(2).id));
}

}  // namespace
}  // namespace ember
