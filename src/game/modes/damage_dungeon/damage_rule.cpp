#include "game/modes/damage_dungeon/damage_rule.h"

#include "engine/scene/template_registry.h"
#include "game/battle/actors/damage.h"
#include "game/battle/actors/monster.h"
#include "game/battle/actors/zodo.h"
#include "game/battle/effects/damage_score.h"
#include "game/battle/effects/hit_effect.h"
#include "game/core/audio_assistant.h"
#include "game/core/project.h"
#include "game/core/session.h"
#include "game/data/chart_assistant.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/economy_log.h"
#include "game/modes/common/mode_hero.h"
#include "game/modes/damage_dungeon/damage_pages.h"
#include "game/modes/damage_dungeon/damage_records.h"
#include "game/server/current_user.h"
#include "game/ui/ui_assistant.h"

namespace ember {
namespace {

const ComponentClass<DamageDungeonRule> kClass;

// The sandbag hangs just within the hero's reach of its starting mark.
constexpr double kSandbagDistance = 1.5;
constexpr double kMechStep = 0.1;
// The result page waits this long for the ranking at most. A later answer still counts; a lost one is sent
// again at the next opening of the entry page.
constexpr double kLongestRankingWait = 5;

// It stands at its mark and swings at the sandbag without end, and nothing knocks it back.
struct SandbagHeroController final : ModeHeroController {
    SandbagHeroController()
        : ModeHeroController({.swings_from_reach = true,
                              .idles_after_swing = true,
                              .knocked_back = false,
                              .announces_swing = true}) {}
};

// It strikes only right after the hero has begun a swing, and then only when its dice say so.
struct SandbagMechController final : ZodoController {
    Routine Playing(Zodo& mech) override {
        if (mech.animator->Find("appear")) co_await mech.animator->PlayAndWait("appear");
        mech.animator->Play("idle");
        mech.attacking = false;
        while (Session::current().is_playing && !mech.destroying && IRule::LivingHero()) {
            const IRule* rule = IRule::Current();
            if (mech.attacking && rule && rule->FirstTarget() && AbilityAssistant::main().RollZodoAttack()) {
                co_await Attack(mech);
                mech.animator->Play("idle");
            }
            mech.attacking = false;
            co_await Seconds(kMechStep);
        }
    }
};

}  // namespace

// It takes every blow and never falls: it only tells the rule how hard it was hit.
void SandBagController::Setup(Monster& monster) {
    monster.root->scale = {1, 1};
}

Routine SandBagController::Playing(Monster& monster) {
    monster.SetVisible(true);
    monster.destroying = false;
    monster.animator->Play("idle");
    // One routine for all its life takes it back to idle after each flinch: blows come faster than a flinch
    // ends, and a routine for each would pile up.
    while (!monster.destroying) {
        co_await Until([&monster] { return !monster.animator->IsPlaying(); });
        monster.animator->Play("idle");
    }
}

void SandBagController::OnHit(Monster& monster, AttackType attack, AttackSubjectType) {
    if (monster.destroying) return;
    const double damage = DamageOf(attack);
    Project::on_hit_boss.Raise(damage, 0);
    HitEffect::Show(monster.center->WorldPosition(), attack != AttackType::attack);
    DamageScore::Show(monster.top->WorldPosition(), damage, attack);
    monster.animator->Stop("hit");
    monster.animator->Play("hit");
}

void DamageDungeonRule::Begin() {
    accumulate_damage = 0;
    new_best = false;
    best_before = CurrentUser::main().damage_ranking().score;
    const auto& lengths = ChartAssistant::main().damage_dungeon;
    timer.Set(lengths.Contains(1) ? lengths.At(1).time : 0);
}

ModeRule::Scenery DamageDungeonRule::Look() const {
    return {"BG_SP_03_02", "BG_SP_03_01", "defence"};
}

Ref<Page> DamageDungeonRule::OpenHud() {
    return OpenDamageHud();
}

IRirController& DamageDungeonRule::HeroController() const {
    return Resolve<SandbagHeroController>();
}

ZodoController& DamageDungeonRule::MechController() const {
    return Resolve<SandbagMechController>();
}

Routine DamageDungeonRule::CreateMonster() {
    targets.clear();
    co_await NextFrame();
    const Vec2 place = field->mark->WorldPosition() + Vec2(kSandbagDistance, 0);
    SpawnMonster("SANDBAG", place, MonsterAbility{}, Resolve<SandBagController>());
    all_target_count = static_cast<int>(targets.size());
    PlaySound("appear_brother");
    // Listened to until the run is decided, like the kills.
    kill_listeners_ +=
        Project::on_hit_boss.Subscribe([this](double damage, double) { OnHitSandbag(damage); });
}

void DamageDungeonRule::OnHitSandbag(double damage) {
    accumulate_damage += damage;
    if (auto* hud = UIAssistant::main().FindOpen<DamageDungeonHud>()) hud->Refresh(accumulate_damage);
}

RuleMode DamageDungeonRule::Judge() {
    return !hero_fell() && timer.IsPlaying() ? RuleMode::wait : RuleMode::win;
}

void DamageDungeonRule::OnDecided(RuleMode) {
    if (Monster* sandbag = FirstTarget()) sandbag->animator->Play("idle");
    targets.clear();
}

std::vector<RowUpdate> DamageDungeonRule::Record(RuleMode) {
    // A new best queues itself in the ranking row, which the settlement saves.
    new_best = RaiseBestDamage(accumulate_damage);
    return {};
}

Routine DamageDungeonRule::Publish(RuleMode) {
    if (!new_best) co_return;
    // On the page service, so that a slow answer outlives the rule.
    const RoutineHandle sending = UIAssistant::main().Start(SendBestDamage());
    co_await UntilOrTimeout([sending] { return !sending.running(); }, kLongestRankingWait);
}

void DamageDungeonRule::LogResult(RuleMode) {
    LogWithLevels("log_dg_rank",
                  {{"count", accumulate_damage}, {"result", CurrentUser::main().damage_ranking().score}});
}

Ref<Page> DamageDungeonRule::OpenResult(RuleMode) {
    return OpenDamageResult(*this);
}

}  // namespace ember
