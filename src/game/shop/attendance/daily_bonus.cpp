/*
 * Shows the calendar of the current cycle and pays one day of it. `Setup` picks the cycle's rows
 * and hands them to the page with the due state, which the cells read back from the page. A tap on
 * the button goes to `OnClickConfirm`, which tests the due state anew, finds the row, and hands
 * the reward and the new claim count over as one claim. While the page is open, a routine compares
 * the local day with the one shown and runs `Setup` again when it changes.
 */
#include "game/shop/attendance/daily_bonus.h"

#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/items/economy/display_reward_page.h"
#include "game/items/economy/economy_log.h"
#include "game/items/economy/reward_item_cell.h"
#include "game/server/current_user.h"
#include "game/shop/attendance/entry.h"

namespace ember {
namespace {

constexpr int kDaysPerCycle = 30;
constexpr double kDayCheckSeconds = 1;

const ComponentClass<DailyBonusPage> kPage;

// One day of the calendar.
class DailyBonusCell final : public Cell<AttendanceDesign> {
    void UpdateContent(const AttendanceDesign& row) override {
        const DailyBonusPage& page = Context<DailyBonusPage>();
        const CurrentUser& user = CurrentUser::main();
        const int claimed = user.daily_bonus_count_in_month();
        // With 4 days claimed and a claim due, day 5 is bright and days 1 to 4 are dim; once
        // nothing is due, no cell is marked as today. The due state is the page's, so the cells
        // and the button agree.
        const bool today = page.claimable() && row.day_count == claimed + 1;
        txt_day->set_text(Phrase("attendance/day", row.day_count));
        RewardItemCell::Fill(*reward, {RewardItem::Goods(row.reward_id, row.reward_count)});
        img_disable->SetActive(claimed >= row.day_count);
        img_today->SetActive(today);
        const bool taken = claimed >= row.day_count;
        bg->set_sprite(AtlasAssistant::GetIcon(today ? "ui_card_bright" : taken ? "ui_card_dim" : "ui_card"));
    }

    Field<Image> bg{this, "bg"};
    Field<Text> txt_day{this, "txt_day"};
    Field<Object> reward{this, "reward"};
    Field<Object> img_disable{this, "img_disable"};
    Field<Object> img_today{this, "img_today"};
};

const ComponentClass<DailyBonusCell> kCell;

}  // namespace

std::vector<AttendanceDesign> DailyBonusController::CycleRows(int loops) {
    // 0 completed cycles gives the first type, 1 or more the later one.
    const int type = loops <= 0 ? kFirstCycle : kLaterCycles;
    std::vector<AttendanceDesign> rows;
    for (const AttendanceDesign& row : ChartAssistant::main().attendance) {
        if (row.at_type == type) rows.push_back(row);
    }
    return rows;
}

// The claim after `c` earlier ones is day c % 30 + 1 of cycle c / 30, whatever day it is made on.
const AttendanceDesign* DailyBonusController::NextRow() {
    // Count 0 gives day 1 of the first cycle and count 29 its day 30; count 30 gives day 1 of the
    // later type, count 64 day 5. The pointer leads into the attendance table itself.
    const int count = CurrentUser::main().daily_bonus_count();
    const int type = count / kDaysPerCycle == 0 ? kFirstCycle : kLaterCycles;
    const int day = count % kDaysPerCycle + 1;
    for (const AttendanceDesign& row : ChartAssistant::main().attendance) {
        if (row.at_type == type && row.day_count == day) return &row;
    }
    return nullptr;
}

// Serves both the opening and a change of day, so it takes everything anew from the player.
void DailyBonusController::Setup(DailyBonusPage& page) {
    list = CycleRows(CurrentUser::main().daily_bonus_loop_count());
    page.Show(list, IsDailyBonusDue());
}

void DailyBonusController::OnClickConfirm(DailyBonusPage& page) {
    // A second tap, or one that a page left open sends after the claim, finds the day taken.
    if (!IsDailyBonusDue()) return;
    // Looked up before anything is changed: when the row is missing, the day stays unclaimed and
    // the page open.
    const AttendanceDesign* row = NextRow();
    if (!row) {
        LogError("the attendance table has no day {} of its type",
                 CurrentUser::main().daily_bonus_count() + 1);
        return;
    }
    CurrentUser& user = CurrentUser::main();
    rewards = {RewardItem::Goods(row->reward_id, row->reward_count)};
    // The claimed day travels with what it pays, and both are sent again until confirmed.
    ClaimRewards({.apply =
                      [&user] {
                          user.set_daily_bonus_count(user.daily_bonus_count() + 1);
                          // This moment is what `IsDailyBonusDue` measures from, so the bonus is
                          // not due again until the next local day.
                          user.set_last_daily_bonus_ticks(TrueTime::NowLocal());
                      },
                  .goods = rewards});
    LogWithLevels("log_attend", {{"type", 1},
                                 {"count", user.daily_bonus_count()},
                                 {"goods_id", static_cast<int>(row->reward_id)},
                                 {"get_goods", row->reward_count}});
    // The controller keeps `rewards` after the page is gone, and `DailyBonusClaim` reads them
    // there.
    page.Close();
}

void DailyBonusPage::Show(const std::vector<AttendanceDesign>& rows, bool claimable) {
    // Set before the list is filled, because the cells ask the page for it when they draw.
    claimable_ = claimable;
    // Whole local days: the division gives the same number from one midnight to the next.
    shown_day_ = TrueTime::NowLocal() / kTicksPerDay;
    const CurrentUser& user = CurrentUser::main();
    // Completed cycles count from 0, the shown cycle from 1.
    txt_cycle->set_text(
        Phrase("attendance/cycle", user.daily_bonus_loop_count() + 1, user.daily_bonus_count_in_month()));
    txt_hint->set_text(Phrase(claimable ? "attendance/daily_hint_due" : "attendance/daily_hint_done"));
    txt_confirm->set_text(Phrase(claimable ? "attendance/claim" : "attendance/claimed"));
    btn_confirm->set_interactable(claimable);
    scroll->SetItems(rows);
    scroll->JumpTo(0);
}

void DailyBonusPage::Bind() {
    disposer += OnClick(btn_confirm, [this] { controller().OnClickConfirm(*this); });
}

void DailyBonusPage::Open() {
    Page::Open();
    // Also when it opens again before it has finished closing.
    day_check_.Stop();
    day_check_ = Start(Every(kDayCheckSeconds, [this] { FollowTheDay(); }));
}

void DailyBonusPage::FollowTheDay() {
    // `Setup` ends in `Show`, which stores the new day, so the page is redrawn once for each
    // change and not every second.
    if (IsOpen() && TrueTime::NowLocal() / kTicksPerDay != shown_day_) controller().Setup(*this);
}

}  // namespace ember
