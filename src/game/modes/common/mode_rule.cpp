/*
 * Drives a mode from loading to its return to the main stage, calling the mode's own pieces in a
 * fixed order. Load builds the scene, SessionModes polls Judge until there is a verdict, and
 * Result saves the run before anything is published or shown.
 */
#include "game/modes/common/mode_rule.h"

#include "game/core/project.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/change.h"
#include "game/ui/page.h"

namespace ember {
namespace {

constexpr double kPauseBeforeMech = 0.5;
constexpr double kLongestHudWait = 5;

}  // namespace

// Null when no rule is current or the current one is not a ModeRule, so callers test it.
ModeRule* CurrentMode() {
    return dynamic_cast<ModeRule*>(IRule::Current());
}

void ModeRule::OnRestore() {
    IRule::OnRestore();
    hero_fell_ = false;
    verdict_ = RuleMode::wait;
}

Vec2 ModeRule::HeroStart() const {
    return field->mark->WorldPosition();
}

Routine ModeRule::Load() {
    hero_fell_ = false;
    verdict_ = RuleMode::wait;
    Begin();
    hud_ = OpenHud();
    if (const Ref<Page> hud = hud_) {
        // The wait ends when the HUD has opened, when the reference is empty, or after five
        // seconds, so a HUD that never opens cannot hold up the run.
        co_await UntilOrTimeout([hud] { return !hud || hud->state() == Page::State::Opened; },
                                kLongestHudWait);
    }

    const Scenery look = Look();
    field = EmitOnField<BattleField>(FieldName());
    field->SetupMode(look.sky, look.floor);
    co_await NextFrame();

    CreateRir(HeroStart());
    co_await NextFrame();
    const AbilityAssistant& ability = AbilityAssistant::main();
    if (ability.zodo_unlock()) {
        co_await Seconds(kPauseBeforeMech);
        co_await AppearZodo();
    }
    co_await CreateMonster();
    if (!ability.is_lock_skill()) rir->ShowSkillAura(true);

    co_await StartFight(look.music);
    // Started last, so the time spent on loading and entrances is not taken from the run.
    clock().Start(*this);
}

Task<RuleMode> ModeRule::SessionModes(RuleMode mode) {
    if (mode == RuleMode::wait) {
        // The first verdict stands, whatever a later frame would say.
        co_await Until([this] { return (verdict_ = Judge()) != RuleMode::wait; });
        // Stopped before OnDecided and Record, which therefore see the time at the verdict.
        clock().Stop();
        // Whatever dies now dies after the run.
        kill_listeners_.Clear();
        OnDecided(verdict_);
        if (rir && !hero_fell_) rir->animator->Play("idle");
        co_return verdict_;
    }
    // Ends the loops that test this flag, such as the HUD's timer. Result runs as its own routine,
    // so NA is returned without waiting for the page to close.
    Session::current().is_playing = false;
    Start(Result(mode));
    co_return RuleMode::NA;
}

Routine ModeRule::Result(RuleMode outcome) {
    // Commit returns a value when the change fails, so an empty answer means settled.
    const bool settled = Commit({.apply = [this, outcome] { Credit(outcome); },
                                 .records = {PlayerTable::user_inventory, RecordTable()},
                                 .record = [this, outcome] { return Record(outcome); }})
                             .has_value();
    if (!settled) {
        // Nothing was recorded or paid, so there is no result to show.
        LogWarning("the result of a {} run could not be saved", object().name);
        if (hud_) hud_->Close();
        co_return Project::RunMainStage();
    }
    co_await Publish(outcome);
    LogResult(outcome);
    if (hud_) hud_->Close();
    co_await UntilClosed(OpenResult(outcome));
    Project::RunMainStage();
}

}  // namespace ember
