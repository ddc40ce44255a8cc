#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/data/rows/defence_rows.h"
#include "game/modes/common/mode_rule.h"

namespace ember {

class DefenceStatistic;

// A timed stand against waves of walking monsters. The hero holds its ground near the left of the field and
// hits whatever walks into its reach; each kill and each cleared wave adds to the run. The run ends when the
// hero falls or the time is up, and either way it pays what it gathered and raises the level's bests.
class DefenceRule final : public ModeRule {
public:
    // How the run ended, for the analytics.
    enum class Outcome { time_up = 1, hero_fell = 2 };

    const ModeClock& clock() const override { return schedule; }

    ScheduleClock schedule{"defence"};
    // Monsters of the present wave killed so far; all_target_count is how many it holds.
    int kill_target_count = 0;
    Outcome log_result = Outcome::time_up;

    // The run's level. Throws std::out_of_range when the player has no such level.
    DefenceStatistic& Selected() const;

private:
    void Begin() override;
    Scenery Look() const override;
    Vec2 HeroStart() const override;
    Ref<Page> OpenHud() override;
    IRirController& HeroController() const override;
    ZodoController& MechController() const override;
    Routine CreateMonster() override;
    void OnPrepareToMonsterDestroy(Monster& monster, AttackSubjectType subject) override;
    void Reward(Monster& monster, MonsterType type) override;
    RuleMode Judge() override;
    void OnDecided(RuleMode outcome) override;
    PlayerTable RecordTable() const override { return PlayerTable::user_defence; }
    std::vector<RowUpdate> Record(RuleMode outcome) override;
    void Credit(RuleMode outcome) override;
    void LogResult(RuleMode outcome) override;
    Ref<Page> OpenResult(RuleMode outcome) override;
    ModeClock& clock() override { return schedule; }

    // One wave after another until the run is decided.
    Routine Waves();
    Routine SpawnWave(std::vector<SpecialWaveDesign> rows);
    RoutineHandle waves_;
    // The monsters that the pool lacked in this run, told once each.
    std::set<std::string> missing_;
};

// The monsters of one level's waves, in table order. A level without any cannot be played.
std::vector<SpecialWaveDesign> WaveRowsOf(const SpecialStageDesign& level);
// Each of the level's waves is a set of rows with one wave number: one of them, chosen at random.
std::vector<SpecialWaveDesign> PickWave(const std::vector<SpecialWaveDesign>& rows);

}  // namespace ember
