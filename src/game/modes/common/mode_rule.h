#pragma once

#include <string>
#include <vector>

#include "game/battle/rule/rule.h"
#include "game/modes/common/mode_clock.h"
#include "game/modes/common/mode_run.h"
#include "game/server/row_update.h"

namespace ember {

class Page;

// The rule of a special mode. Every mode runs the same way: it is handed its run, paid for already; its HUD
// opens, its field, the hero and the mech appear, its enemies come, its clock runs, and once the run is
// decided its records and rewards are saved in one change, the result page shows them and the player goes
// back to the main stage. A mode supplies the pieces.
class ModeRule : public IRule {
public:
    // The run that the entry page has started, before the rule loads.
    void Prepare(const ModeRun& run) { run_ = run; }
    const ModeRun& run() const { return run_; }

    // The hero has died in this run. An earlier life of the pooled hero does not count.
    void OnHeroFell() { hero_fell_ = true; }
    bool hero_fell() const { return hero_fell_; }

    virtual const ModeClock& clock() const = 0;

protected:
    struct Scenery {
        std::string sky;
        std::string floor;
        std::string music;
    };

    // Starts the run's counts afresh and sets the clock.
    virtual void Begin() = 0;
    virtual Scenery Look() const = 0;
    // The field's template: the battle field, or one that marks more places on it.
    virtual const char* FieldName() const { return "BattleField"; }
    // Opens the HUD; the rule waits for it, and closes it when the result opens: the result tells the same
    // numbers, and the HUD would only show through behind it.
    virtual Ref<Page> OpenHud() = 0;
    virtual Vec2 HeroStart() const;
    // The first enemies.
    virtual Routine CreateMonster() = 0;
    // Asked every frame of the fight: wait while the run goes on, else win or lose. The first verdict holds.
    virtual RuleMode Judge() = 0;
    // The run is decided, before anything is paid: stop what moves.
    virtual void OnDecided(RuleMode) {}
    // The player's table that holds the mode's records.
    virtual PlayerTable RecordTable() const = 0;
    // Updates the mode's records and names the rows that must be saved with the rewards. It runs inside the
    // run's change: a refused result records nothing.
    virtual std::vector<RowUpdate> Record(RuleMode outcome) = 0;
    // Adds the run's rewards to the live player, inside the same change: its goods, and for a mode whose time
    // counts as time away from the main stage, that time's offline earnings.
    virtual void Credit(RuleMode outcome) = 0;
    // Tells the service what the run achieved beyond the player's rows, such as a ranking, once the run is
    // paid. The result page waits for it, so it must end, whatever the service answers.
    virtual Routine Publish(RuleMode) { co_return; }
    virtual void LogResult(RuleMode) {}
    virtual Ref<Page> OpenResult(RuleMode outcome) = 0;

    // Nothing is paid per kill in a mode: the result pays the whole run.
    void Reward(Monster&, MonsterType) override {}
    void OnRestore() override;
    virtual ModeClock& clock() = 0;

private:
    Routine Load() final;
    Task<RuleMode> SessionModes(RuleMode mode) final;
    Routine Result(RuleMode outcome);

    ModeRun run_;
    bool hero_fell_ = false;
    RuleMode verdict_ = RuleMode::wait;
    Ref<Page> hud_;
};

// The running mode, if a mode is running.
ModeRule* CurrentMode();

}  // namespace ember
