#pragma once

#include <vector>

#include "game/data/rows/bonus_rows.h"
#include "game/items/economy/reward_item.h"
#include "game/ui/controls.h"

namespace ember {

class DailyBonusPage;

// The daily bonus: one claim a local calendar day, stepping through cycles of 30 days. The first cycle pays
// the rows of type 1, every later one those of type 9999; a missed day costs nothing. It outlives the page.
class DailyBonusController final : public Controller {
public:
    static constexpr int kFirstCycle = 1;
    static constexpr int kLaterCycles = 9999;

    // The rows of the cycle that `loops` completed cycles lead to, in table order.
    static std::vector<AttendanceDesign> CycleRows(int loops);
    // The row that the next claim pays: none when the table lacks it.
    static const AttendanceDesign* NextRow();

    void Setup(DailyBonusPage& page);
    // Pays the next day of the cycle, at most once a local day, and closes the page.
    void OnClickConfirm(DailyBonusPage& page);

    std::vector<AttendanceDesign> list;
    // What the last claim paid.
    Rewards rewards;
};

// A calendar of the cycle's 30 days: those claimed are ticked, today's shines while it can be claimed.
class DailyBonusPage final : public PageOf<DailyBonusController> {
public:
    void Show(const std::vector<AttendanceDesign>& rows, bool claimable);
    void Open() override;

    bool claimable() const { return claimable_; }

private:
    void PreBind() override { controller().Setup(*this); }
    void Bind() override;

    // Left open past midnight, it shows the new day.
    void FollowTheDay();

    Field<ListView> scroll{this, "scroll"};
    Field<Button> btn_confirm{this, "btn_confirm"};
    Field<Text> txt_confirm{this, "btn_confirm/txt_label"};
    Field<Text> txt_cycle{this, "txt_cycle"};
    Field<Text> txt_hint{this, "txt_hint"};
    bool claimable_ = false;
    Ticks shown_day_ = 0;
    RoutineHandle day_check_;
};

}  // namespace ember
