#pragma once

#include "game/modes/common/mode_rule.h"

namespace ember {

class HugeBossStatistic;

// A timed fight against one huge boss that stands its ground. Every blow adds to the run's share of its HP,
// which pays by the whole percent, and its death pays a reward of its own. The run is won when the boss dies
// in time and the hero lives; either way what was earned is paid, and a better damage becomes the level's
// best.
class HugeBossRule final : public ModeRule {
public:
    // The record of the running raid's level. Throws std::logic_error when no raid runs, and
    // std::out_of_range when the player has no such level.
    static HugeBossStatistic& record();

    const ModeClock& clock() const override { return schedule; }
    // The hero has fallen, the time is up or the boss is dead: blows count no more.
    bool IsComplete() const override;

    ScheduleClock schedule{"huge_boss"};

private:
    void Begin() override;
    Scenery Look() const override;
    const char* FieldName() const override { return "HugeBossField"; }
    Ref<Page> OpenHud() override;
    IRirController& HeroController() const override;
    ZodoController& MechController() const override;
    Routine CreateMonster() override;
    RuleMode Judge() override;
    PlayerTable RecordTable() const override { return PlayerTable::user_hugeboss; }
    std::vector<RowUpdate> Record(RuleMode outcome) override;
    void Credit(RuleMode outcome) override;
    void LogResult(RuleMode outcome) override;
    Ref<Page> OpenResult(RuleMode outcome) override;
    ModeClock& clock() override { return schedule; }
    void OnRestore() override;
};

}  // namespace ember
