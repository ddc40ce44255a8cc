#pragma once

#include <array>

#include "game/modes/common/mode_rule.h"

namespace ember {

class AgitStatistic;

// A timed raid on the three brothers of one agit stage, who stand in a row. Each one killed adds its reward
// to the run. The run ends when all three are dead, the hero falls or the time is up, and it always counts as
// a win: its reward is paid, and the brothers killed are remembered for good.
class BrotherAgitRule final : public ModeRule {
public:
    // How the run ended, for the analytics.
    enum class Outcome { all_killed = 1, hero_fell = 2, time_up = 3 };

    const ModeClock& clock() const override { return timer; }

    RealTimeClock timer;
    std::array<bool, 3> kill{};
    double reward_count = 0;
    Outcome log_result = Outcome::time_up;

private:
    void Begin() override;
    Scenery Look() const override;
    Ref<Page> OpenHud() override;
    IRirController& HeroController() const override;
    ZodoController& MechController() const override;
    Routine CreateMonster() override;
    void OnPrepareToMonsterDestroy(Monster& monster, AttackSubjectType subject) override;
    RuleMode Judge() override;
    PlayerTable RecordTable() const override { return PlayerTable::user_agit; }
    std::vector<RowUpdate> Record(RuleMode outcome) override;
    void Credit(RuleMode outcome) override;
    void LogResult(RuleMode outcome) override;
    Ref<Page> OpenResult(RuleMode outcome) override;
    ModeClock& clock() override { return timer; }

    // The run's stage. Throws std::out_of_range when the player has no such stage.
    AgitStatistic& Stage() const;
};

}  // namespace ember
