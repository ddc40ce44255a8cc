/*
 * Runs a raid from the setup of its arena to its payout, on a record that lives in CurrentUser
 * rather than in the rule. Begin resets that record and sets the clock, CreateMonster puts up the
 * single boss, and Judge turns the hero's life, the clock and the remaining targets into an
 * outcome. Record, Credit and LogResult all work from the same record, so its figures for the run
 * must stay until the three are done. The hero and the mech get controllers of their own, tuned
 * for this arena.
 */
#include "game/modes/huge_boss/huge_boss_rule.h"

#include <stdexcept>

#include "base/format.h"
#include "base/log.h"
#include "engine/scene/template_registry.h"
#include "game/battle/actors/zodo.h"
#include "game/battle/field/follower.h"
#include "game/core/audio_assistant.h"
#include "game/core/game_camera.h"
#include "game/core/project.h"
#include "game/core/session.h"
#include "game/hud/offline/offline_earnings.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/economy_log.h"
#include "game/items/mode_statistics.h"
#include "game/items/quest_assistant.h"
#include "game/modes/common/mode_hero.h"
#include "game/modes/huge_boss/huge_boss_controller.h"
#include "game/modes/huge_boss/huge_boss_pages.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

const ComponentClass<HugeBossRule> kClass;

constexpr double kHeroScale = 0.7;
// The mech hovers higher and smaller beside the giant than on the main stage.
constexpr double kMechHeight = 1.3;
constexpr double kMechScale = 0.6;

// It walks up to the boss, swings until it falls and is knocked back by its blows.
struct RaidHeroController final : ModeHeroController {
    RaidHeroController() : ModeHeroController({.announces_swing = true}) { attack_distance = 1; }

    void Setup(Rir& rir) override {
        // The base runs first, so that the raid's scale is the one set last.
        ModeHeroController::Setup(rir);
        rir.root->scale = {kHeroScale, kHeroScale};
    }
};

// It keeps behind the hero and, each time the hero begins a swing, rolls for a blow at the boss.
struct RaidMechController final : ZodoController {
    void Setup(Zodo& mech) override {
        mech.height = kMechHeight;
        mech.root->scale = {kMechScale, kMechScale};
    }

    Routine Playing(Zodo& mech) override {
        co_await mech.animator->PlayAndWait("appear");
        mech.animator->Play("idle");
        mech.attacking = false;
        while (Session::current().is_playing && !mech.destroying && IRule::LivingHero()) {
            if (mech.attacking) {
                if (AbilityAssistant::main().RollZodoAttack()) {
                    co_await Attack(mech);
                    // The blow is awaited, so the mech may have begun to be destroyed in the
                    // meantime.
                    if (!mech.destroying) mech.animator->Play("idle");
                }
                // Cleared only after the blow has ended, so a swing that the hero begins meanwhile
                // is dropped rather than queued. A failed roll clears it too: one swing gets one
                // roll, not one in each frame.
                mech.attacking = false;
            } else {
                MirrorHero(mech);
            }
            co_await NextFrame();
        }
        if (!mech.destroying) mech.animator->Play("idle");
    }
};

}  // namespace

HugeBossStatistic& HugeBossRule::record() {
    // With no mode at all the cast gets a null pointer and gives null, so that case ends in the
    // same exception as a mode of another kind.
    const auto* raid = dynamic_cast<const HugeBossRule*>(CurrentMode());
    if (!raid) throw std::logic_error("no raid is running");
    HugeBossStatistic* level = CurrentUser::main().huge_boss_sessions.Find(raid->run().level);
    if (!level) throw std::out_of_range(Format("the raid has no level {0}", raid->run().level));
    return *level;
}

bool HugeBossRule::IsComplete() const {
    return hero_fell() || !schedule.IsPlaying() || targets.empty();
}

void HugeBossRule::Begin() {
    // The raid is seen from one spot; the main stage follows the hero again.
    Follower::main().stop = true;
    // Empty targets read as a dead boss, so IsComplete is true from here until the boss is among
    // them.
    targets.clear();
    record().Reset();
    schedule.Set(record().PlaySeconds());
}

ModeRule::Scenery HugeBossRule::Look() const {
    return {"BG_SP_05_02", "BG_SP_05_01", "hugeboss"};
}

Ref<Page> HugeBossRule::OpenHud() {
    return OpenHugeBossHud(run().level);
}

IRirController& HugeBossRule::HeroController() const {
    return Resolve<RaidHeroController>();
}

ZodoController& HugeBossRule::MechController() const {
    return Resolve<RaidMechController>();
}

Routine HugeBossRule::CreateMonster() {
    const HugeBossStatistic& run = record();
    const HugeBossDesign& row = run.design();
    const double hp = run.boss_hp();
    const MonsterAbility ability{.max_hp = hp,
                                 .hp = hp,
                                 .attack = row.attack,
                                 .attack_speed = row.attack_speed,
                                 .attack_term = row.attack_term};
    const Object* mark = field->object().Find("boss_mark");
    if (!mark) LogError("the raid's field has no place for its boss");
    // A field without the mark is logged but still playable: the boss then stands 4 units to the
    // right of the field's own mark.
    const Vec2 place = mark ? mark->WorldPosition() : field->mark->WorldPosition() + Vec2(4, 0);
    if (Monster* boss = SpawnMonster("HugeBoss", place, ability, Resolve<HugeBossController>())) {
        boss->type = MonsterType::boss;
        all_target_count = 1;
    }
    co_await NextFrame();
    PlaySound("appear_brother");
}

RuleMode HugeBossRule::Judge() {
    if (!IsComplete()) return RuleMode::wait;
    // With the hero alive and the clock running, only empty targets can have completed the run, so
    // this is the kill. If the hero has also fallen, or the time has also run out, by the moment
    // of judging, the run is lost although the boss is dead.
    return !hero_fell() && schedule.IsPlaying() ? RuleMode::win : RuleMode::lose;
}

std::vector<RowUpdate> HugeBossRule::Record(RuleMode outcome) {
    HugeBossStatistic& run = record();
    if (outcome == RuleMode::win && !run.win()) run.set_win(true);
    // This does not depend on the outcome, so a lost run can raise the best as well. With 1000 HP
    // and a best of 600, a run of 1200 stores 1000 and a run of 500 changes nothing.
    if (run.accumulate_damage > run.best_damage())
        run.set_best_damage(std::min(run.boss_hp(), run.accumulate_damage));
    return {};
}

void HugeBossRule::Credit(RuleMode outcome) {
    const HugeBossStatistic& run = record();
    // A win counts for the beginner mission only in the change that records it.
    if (outcome == RuleMode::win) QuestAssistant::Refresh(1, NewbieType::complete_hugeboss, run.id);
    const HugeBossDesign& row = run.design();
    CurrentUser::main().Add(row.reward_id_01, run.reward_01_count);
    CurrentUser::main().Add(row.reward_id_02, run.reward_02_count);
    // The time that the raid's clock ran counts as time away.
    if (schedule.elapsed_time) AddTimeAway(*schedule.elapsed_time / kTicksPerSecond);
}

void HugeBossRule::LogResult(RuleMode outcome) {
    const HugeBossStatistic& run = record();
    const HugeBossDesign& row = run.design();
    // The two "keep" figures are the balances at the moment of logging, so they include this run's
    // pay only when Credit has run before. The result is 1 for a win and 2 for any other outcome.
    LogWithLevels("log_raid", {{"stage_id", run.id},
                               {"result", outcome == RuleMode::win ? 1 : 2},
                               {"keep_wave_goods", CurrentUser::main()[row.reward_id_01]},
                               {"get_wave_goods", run.reward_01_count},
                               {"keep_kill_goods", CurrentUser::main()[row.reward_id_02]},
                               {"get_kill_goods", run.reward_02_count}});
}

Ref<Page> HugeBossRule::OpenResult(RuleMode outcome) {
    return OpenHugeBossResult(*this, outcome == RuleMode::win);
}

void HugeBossRule::OnRestore() {
    ModeRule::OnRestore();
    // A run cut short by a change of scene leaves no clock on the server's time.
    schedule.Stop();
}

}  // namespace ember
