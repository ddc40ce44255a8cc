#pragma once

#include "game/modes/common/mode_rule.h"

namespace ember {

class BrotherDungeonStatistic;

// The den: a timed fight against a line of single enemies. One stands on the field at a time, and the next
// comes when it falls; the number of kills so far picks its row, and a roll makes it a brother or a boss.
// Every kill adds whetstones to the run, a brother a crystal besides. The run is won when the time is up and
// lost when the hero falls; either way its rewards are paid, and a better count is kept as the best.
class BrotherDungeonRule final : public ModeRule {
public:
    // The player's den record, which holds the run's counts.
    static BrotherDungeonStatistic& statistic();

    const ModeClock& clock() const override { return schedule; }

    ScheduleClock schedule{"brother_dungeon"};

private:
    void Begin() override;
    Scenery Look() const override;
    Ref<Page> OpenHud() override;
    IRirController& HeroController() const override;
    ZodoController& MechController() const override;
    Routine CreateMonster() override;
    void OnPrepareToMonsterDestroy(Monster& monster, AttackSubjectType subject) override;
    RuleMode Judge() override;
    PlayerTable RecordTable() const override { return PlayerTable::user_brother; }
    std::vector<RowUpdate> Record(RuleMode outcome) override;
    void Credit(RuleMode outcome) override;
    void LogResult(RuleMode outcome) override;
    Ref<Page> OpenResult(RuleMode outcome) override;
    void OnRestore() override;
    ModeClock& clock() override { return schedule; }

    // Whether the next enemy may still come.
    bool Fighting() const;
    void ShowAppearance(const Monster& monster);
};

}  // namespace ember
