#pragma once

#include <array>

#include "game/items/economy/reward_item.h"
#include "game/ui/controls.h"

namespace ember {

class WeeklyBonusPage;

// The seven-day bonus: a one-time series in which day n + 1 can be claimed on any local day after the day of
// claim n. A day pays goods, weapons or costume levels. It outlives the page.
class WeeklyBonusController final : public Controller {
public:
    // The reward line of a row of the weekly table.
    static RewardItem LineOf(int day);

    void Setup(WeeklyBonusPage& page);
    // Pays that day when it is the one due today, and closes the page.
    void OnClickDay(WeeklyBonusPage& page, int day);

    // What the last claim paid.
    Rewards rewards;
};

// One day of the series: claimed, today's (tap to claim) or still ahead.
class WeeklyBonusCell final : public Component {
public:
    void Setup(int day, const RewardItem& item);

    Field<Button> btn_cell{this, "btn_cell"};

private:
    Field<Text> txt_day{this, "txt_day"};
    Field<Object> reward{this, "reward"};
    Field<Object> disable{this, "disable"};
    Field<Object> today{this, "today"};
    Field<Image> bg{this, "bg"};
};

// Seven gifts, one a day. The last, the grandest, stands apart.
class WeeklyBonusPage final : public PageOf<WeeklyBonusController> {
public:
    static constexpr int kDays = 7;

    // Hides every cell.
    void ClearCells();
    WeeklyBonusCell& cell(int index) { return *cells_.at(index)->get(); }
    void Open() override;

private:
    void ShowHint();
    void PreBind() override {
        controller().Setup(*this);
        ShowHint();
    }
    void Bind() override;
    void FollowTheDay();

    Field<WeeklyBonusCell> day_1{this, "day_1"}, day_2{this, "day_2"}, day_3{this, "day_3"},
        day_4{this, "day_4"}, day_5{this, "day_5"}, day_6{this, "day_6"}, day_7{this, "day_7"};
    Field<Text> txt_hint{this, "txt_hint"};
    std::array<Field<WeeklyBonusCell>*, kDays> cells_{&day_1, &day_2, &day_3, &day_4, &day_5, &day_6, &day_7};
    Ticks shown_day_ = 0;
    RoutineHandle day_check_;
};

}  // namespace ember
