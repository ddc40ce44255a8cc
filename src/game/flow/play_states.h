#pragma once

#include <functional>
#include <string>

#include "game/core/state_machine.h"

namespace ember {

class IRule;

// Ends the session before, and starts a level of the main stage under the given rule.
class MainStageState : public State {
protected:
    explicit MainStageState(std::string rule_name) : rule_name_(std::move(rule_name)) {}

private:
    Routine OnEnter() override;

    std::string rule_name_;
};

struct InfinityState final : MainStageState {
    InfinityState() : MainStageState("InfinityRule") {}
};

struct BossState final : MainStageState {
    BossState() : MainStageState("BossRule") {}
};

// Plays one special mode, with the mech combined throughout, until the mode's result goes back to the main
// stage.
class ModeState final : public State {
public:
    explicit ModeState(std::string rule_name) : rule_name_(std::move(rule_name)) {}

    // For the next entry only: see Project::RunMode.
    std::function<void(IRule&)> prepare;
    // Gives back what the run has cost, should its level fail to start.
    std::function<void()> give_back;

private:
    Routine OnEnter() override;
    Routine OnExit() override;

    std::string rule_name_;
    // The mech's combine flag as it was when the mode was entered.
    bool last_zodo_combine = false;
};

// Current while a level of the main stage plays. It makes the offers that are due once play is under way.
class DailyBonusState final : public State {
public:
    // It may be waiting for a page that only the next tear-down closes.
    bool HoldsTransitions() const override { return false; }

    // The content whose unlock opens the seven-day bonus.
    int weekly_bonus_content_id = 1002;

private:
    Routine OnEnter() override;
    // Each offers its bonus when due, at most once a run, and ends when its page and reward pop-up have
    // closed.
    Routine OnWeeklyBonusEnter();
    Routine OnDailyBonusEnter();
};

}  // namespace ember
