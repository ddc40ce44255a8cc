#pragma once

#include "game/battle/actors/monster_controller.h"
#include "game/modes/common/mode_rule.h"

namespace ember {

// The sandbag: it shows every blow and tells the rule its damage, and it never fights back, moves or falls.
class SandBagController final : public MonsterController {
public:
    void Setup(Monster& monster) override;
    Routine Playing(Monster& monster) override;
    void OnHit(Monster& monster, AttackType attack, AttackSubjectType subject) override;
};

// A timed practice on a sandbag that never strikes back and never falls: every blow of the hero and the mech
// adds to the run's damage. When the time is up a damage above the player's best becomes the best, is kept
// with the player's rows and goes to the damage ranking. The run costs nothing and is always a win.
class DamageDungeonRule final : public ModeRule {
public:
    const ModeClock& clock() const override { return timer; }

    RealTimeClock timer;
    double accumulate_damage = 0;
    // The best before this run, which the HUD shows.
    double best_before = 0;
    // This run raised the best.
    bool new_best = false;

private:
    void Begin() override;
    Scenery Look() const override;
    Ref<Page> OpenHud() override;
    IRirController& HeroController() const override;
    ZodoController& MechController() const override;
    Routine CreateMonster() override;
    RuleMode Judge() override;
    void OnDecided(RuleMode outcome) override;
    PlayerTable RecordTable() const override { return PlayerTable::user_ranking; }
    std::vector<RowUpdate> Record(RuleMode outcome) override;
    void Credit(RuleMode) override {}
    Routine Publish(RuleMode outcome) override;
    void LogResult(RuleMode outcome) override;
    Ref<Page> OpenResult(RuleMode outcome) override;
    ModeClock& clock() override { return timer; }

    void OnHitSandbag(double damage);
};

}  // namespace ember
