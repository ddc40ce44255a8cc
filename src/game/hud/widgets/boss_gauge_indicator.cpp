/*
 * Runs the gauge of a boss fight: health follows the hits, and a clock asks for the loss when time
 * runs out. Show prepares the gauge and starts the clock, which ends early once its boss is gone.
 */
#include "game/hud/widgets/boss_gauge_indicator.h"

#include "game/battle/rule/rule.h"
#include "game/core/session.h"
#include "game/items/ability_assistant.h"

namespace ember {
namespace {

const ComponentClass<BossGaugeIndicator> kClass;

// Taken off after each wait, however long the frame was: a slow device gets no fewer blows in.
constexpr float kTimerStep = 0.01f;
constexpr double kLingerSeconds = 0.5;

}  // namespace

void BossGaugeIndicator::Show() {
    const IRule* rule = IRule::Current();
    if (!rule || !rule->boss) return;
    // Ends whatever is left of the boss before.
    SetVisible(false);
    SetVisible(true);
    boss_ = rule->boss;
    bar->Fill();
    bar->Show(boss_->ability.hp, boss_->ability.max_hp, {});
    slr_time->set_value(1);
    while_shown += Project::on_hit_boss.Subscribe(
        [this](double hp, double max_hp) { bar->Show(hp, max_hp, [this] { Start(Hide()); }); });
    Start(RunTimer());
}

Routine BossGaugeIndicator::RunTimer() {
    // Comparing with the leased boss also ends the clock when another rule or another boss has
    // taken over.
    const auto boss_lives = [this] { return boss_ && IRule::Current() && IRule::Current()->boss == boss_; };
    co_await animator->PlayAndWait("open");
    const float limit = AbilityAssistant::main().BossTime();
    float time = limit;
    while (time > 0 && boss_lives()) {
        co_await Seconds(kTimerStep);
        // While play is halted the loop keeps waiting but takes no time off.
        if (!Session::current().is_playing) continue;
        time -= kTimerStep;
        slr_time->set_value(time / limit);
    }
    // A boss that is gone must not cost the player the fight. Nothing is awaited between this test
    // and the next line, so the current rule is still there.
    if (!boss_lives()) co_return;
    IRule::Current()->RequestLose();
    co_await Hide();
}

Routine BossGaugeIndicator::Hide() {
    co_await Seconds(kLingerSeconds);
    co_await animator->PlayAndWait("close");
    SetVisible(false);
}

}  // namespace ember
