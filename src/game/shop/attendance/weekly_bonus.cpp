/*
 * Shows the attendance series as a fixed set of cells and pays the day whose cell is tapped.
 * `Setup` fills the cells from the table, and each cell works out its own state from the player's
 * count and the due state. A tap reaches `OnClickDay`, which checks the day again and hands the
 * new count, the claim time, a costume's levels and the goods over as one claim. A routine redraws
 * the open page when the local day changes.
 */
#include "game/shop/attendance/weekly_bonus.h"

#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/items/costume_item.h"
#include "game/items/economy/display_reward_page.h"
#include "game/items/economy/economy_log.h"
#include "game/items/economy/reward_item_cell.h"
#include "game/server/current_user.h"
#include "game/shop/attendance/entry.h"

namespace ember {
namespace {

constexpr double kDayCheckSeconds = 1;

const ComponentClass<WeeklyBonusPage> kPage;
const ComponentClass<WeeklyBonusCell> kCell;

const AttendanceWeekDesign* RowOf(int day) {
    for (const AttendanceWeekDesign& row : ChartAssistant::main().attendance_week) {
        if (row.day == day) return &row;
    }
    return nullptr;
}

// A costume's line names levels: the grant only gives a costume that is not owned yet, so the levels are
// added here first, and the grant then finds the costume owned and leaves it.
void RaiseCostume(const RewardItem& line) {
    // Other rewards are left to the grant, as is a costume that the table does not know.
    if (line.type != RewardType::costume || !ChartAssistant::main().costume.Contains(line.id)) return;
    CostumeItem& costume = CurrentUser::main()[CostumeID{line.id}];
    const int levels = static_cast<int>(line.count);
    // Capped at the design's maximum: level 3 plus 5 levels with a maximum of 6 gives 6.
    costume.set_level(std::min(costume.level() + levels, costume.costume_design().max_level));
}

}  // namespace

RewardItem WeeklyBonusController::LineOf(int day) {
    const AttendanceWeekDesign* row = RowOf(day);
    // A day without a row gives a default item. `OnClickDay` therefore tests `RowOf` itself before
    // it pays.
    if (!row) return {};
    return {row->reward_id, row->reward_count, static_cast<RewardType>(row->reward_type)};
}

void WeeklyBonusController::Setup(WeeklyBonusPage& page) {
    // Hides the cells first; those that get no row stay hidden when the table is shorter than the
    // page.
    page.ClearCells();
    int index = 0;
    for (const AttendanceWeekDesign& row : ChartAssistant::main().attendance_week) {
        if (index == WeeklyBonusPage::kDays) break;
        // Cells are filled in table order, but `Bind` ties the cell at `index` to day `index + 1`.
        // The rows must therefore run 1, 2, 3 and so on, or a tap would name another day than the
        // cell shows.
        page.cell(index++).Setup(row.day, LineOf(row.day));
    }
}

void WeeklyBonusController::OnClickDay(WeeklyBonusPage& page, int day) {
    CurrentUser& user = CurrentUser::main();
    // Only today's cell takes a tap; this also turns away a second one.
    if (!IsWeeklyBonusDue() || day != user.weekly_bonus_count() + 1 || !RowOf(day)) return;
    // Taken once, so that the page's record, the claim and the log all name the same reward.
    const RewardItem line = LineOf(day);
    rewards = {line};
    ClaimRewards({.apply =
                      [&user, day, line] {
                          // The guard has made sure that `day` is the count plus one, so this
                          // moves the series on by a single day.
                          user.set_weekly_bonus_count(day);
                          user.set_last_weekly_bonus_ticks(TrueTime::NowLocal());
                          RaiseCostume(line);
                      },
                  .goods = rewards});
    LogWithLevels("log_attend",
                  {{"type", 2}, {"count", day}, {"goods_id", line.id}, {"get_goods", line.count}});
    page.Close();
}

void WeeklyBonusCell::Setup(int day, const RewardItem& item) {
    const CurrentUser& user = CurrentUser::main();
    // With a count of 2, days 1 and 2 are claimed, day 3 can be claimed if it is due, and day 4 is
    // plain. No day is both.
    const bool claimable = day == user.weekly_bonus_count() + 1 && IsWeeklyBonusDue();
    const bool claimed = user.weekly_bonus_count() >= day;
    // Undoes `ClearCells`, which ran just before.
    SetVisible(true);
    txt_day->set_text(Phrase("attendance/day", day));
    RewardItemCell::Fill(*reward, {item});
    disable->SetActive(claimed);
    today->SetActive(claimable);
    btn_cell->set_interactable(claimable);
    bg->set_sprite(AtlasAssistant::GetIcon(claimable ? "ui_card_bright"
                                           : claimed ? "ui_card_dim"
                                                     : "ui_card"));
}

void WeeklyBonusPage::ClearCells() {
    for (Field<WeeklyBonusCell>* cell : cells_) (*cell)->SetVisible(false);
}

void WeeklyBonusPage::Bind() {
    for (int index = 0; index < kDays; ++index) {
        disposer +=
            OnClick(cell(index).btn_cell, [this, day = index + 1] { controller().OnClickDay(*this, day); });
    }
    // Noted here so that the first check does not take the current day for a new one.
    shown_day_ = TrueTime::NowLocal() / kTicksPerDay;
}

void WeeklyBonusPage::Open() {
    Page::Open();
    // Also when it opens again before it has finished closing.
    day_check_.Stop();
    day_check_ = Start(Every(kDayCheckSeconds, [this] { FollowTheDay(); }));
}

void WeeklyBonusPage::FollowTheDay() {
    const Ticks day = TrueTime::NowLocal() / kTicksPerDay;
    if (!IsOpen() || day == shown_day_) return;
    // Unlike the daily page, nothing in the controller's `Setup` stores the day or refreshes the
    // hint, so both are done here. Without this line the page would be redrawn every second.
    shown_day_ = day;
    controller().Setup(*this);
    ShowHint();
}

void WeeklyBonusPage::ShowHint() {
    // Tested before the due state: a finished series is not due either and would otherwise show
    // the hint for a day already claimed.
    const bool over = CurrentUser::main().weekly_bonus_count() >=
                      static_cast<int>(ChartAssistant::main().attendance_week.size());
    txt_hint->set_text(Phrase(over                 ? "attendance/weekly_hint_over"
                              : IsWeeklyBonusDue() ? "attendance/weekly_hint_due"
                                                   : "attendance/weekly_hint_done"));
}

}  // namespace ember
