#pragma once

#include <string>
#include <vector>

#include "game/battle/actors/monster.h"
#include "game/battle/actors/parts.h"
#include "game/battle/actors/rir.h"
#include "game/battle/actors/zodo.h"
#include "game/battle/battle_types.h"
#include "game/battle/field/battle_field.h"
#include "game/battle/on_field.h"
#include "game/core/view.h"

namespace ember {

// The rule of a level. It owns the field, the hero, the mech and the living enemies, and steps through its
// modes: load builds the level, wait runs the fight, win and lose end it.
class IRule : public GameComponent {
public:
    // The running rule; none between levels.
    static IRule* Current();
    // The running rule's hero, unless there is none or it is dying.
    static Rir* LivingHero();

    // Marks the session as playing and starts it; ends a frame later.
    Routine Run();

    RuleMode mode() const { return mode_; }
    virtual bool IsComplete() const { return targets.empty(); }
    // No enemy of the present group has died yet.
    bool IsFirst() const { return all_target_count == std::ssize(targets); }
    static bool IsTargetFullHP(const Monster* target);
    // The first enemy, unless there is none or it is dying.
    Monster* FirstTarget() const;

    // The time is up: the fight is lost at the rule's next check, unless the group has died by then.
    void RequestLose() { lose_requested_ = true; }
    // Exchanges the hero for one in the costume that is now worn.
    void ChangeRir();
    // Gives the parts that stand apart the colours of the mech's costume that is now worn.
    void DressParts();

    Lease<BattleField> field;
    Lease<Rir> rir;
    // The mech while it is combined, and otherwise its parts.
    Lease<Zodo> zodo;
    std::vector<Lease<Parts>> parts;
    // The living enemies of the present group, in the order of their coming.
    std::vector<Lease<Monster>> targets;
    // The stage boss, while it lives.
    Lease<Monster> boss;
    int all_target_count = 0;
    bool swapping_zodo = false;

protected:
    // The load mode, after which the rule waits. It ends with StartFight.
    virtual Routine Load() = 0;
    // One pass of the wait, win or lose mode. It gives the next mode, or NA to end the session loop.
    virtual Task<RuleMode> SessionModes(RuleMode mode) = 0;

    virtual IRirController& HeroController() const;
    virtual ZodoController& MechController() const;
    // An enemy's HP reached 0. An override calls this form, which takes it off the targets.
    virtual void OnPrepareToMonsterDestroy(Monster& monster, AttackSubjectType subject);
    // The time to pay for it.
    virtual void Reward(Monster& monster, MonsterType type) = 0;

    // The pieces that a level is loaded from. The hero stays hidden until StartFight.
    void CreateField(const BattleField::Pictures& pictures);
    virtual void CreateRir(Vec2 position);
    // Starts an enemy of that kind and adds it to the targets. None, with an error logged, when the pool has
    // no such one.
    Monster* SpawnMonster(const std::string& name, Vec2 position, const MonsterAbility& ability,
                          MonsterController& controller, MonsterType type = MonsterType::monster);
    // Lifts the loading page, then starts the hero and the music.
    Routine StartFight(std::string music);

    Routine AppearZodo();
    Routine DestroyZodo();
    Routine AppearParts();
    Routine DestroyParts();
    void CreateParts(PartsID id);
    void OnSwapZodo(bool equip);

    // An override calls this form too.
    void OnRestore() override;

    bool lose_requested_ = false;
    // The two kill events reach the rule from the start of its run until this is cleared.
    Subscriptions kill_listeners_;

private:
    Task<RuleMode> SessionPipeline(RuleMode mode);
    Routine SwapZodo(bool equip);

    RuleMode mode_ = RuleMode::NA;
    // A newer swap replaces one that is under way, so that mech and parts never both stay.
    RoutineHandle swap_;
};

}  // namespace ember
