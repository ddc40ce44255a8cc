/*
 * Drives a level from load to end and holds the steps that concrete rules build it from. Run
 * listens to the two kill events and starts the state loop, whose load pass goes to Load and whose
 * other passes go to SessionModes. Spawning fills the target list and the first kill event takes
 * enemies off it again. The field must be created before any enemy, since enemies are placed under
 * its way, and the hero before StartFight, which sets it going. OnRestore empties this state
 * between uses.
 */
#include "game/battle/rule/rule.h"

#include "base/format.h"
#include "game/battle/actors/rir_controller.h"
#include "game/battle/actors/zodo_controller.h"
#include "game/battle/state_loop.h"
#include "game/core/audio_assistant.h"
#include "game/core/game_camera.h"
#include "game/core/pool_assistant.h"
#include "game/server/current_user.h"
#include "game/ui/loading_page.h"
#include "game/ui/ui_assistant.h"

namespace ember {
namespace {

// In seconds. A loading page that is still visible after this no longer holds up the fight.
constexpr double kLongestPageWait = 5;
constexpr double kPauseBeforeFight = 0.5;
constexpr Vec2 kNewCostumeStep{-0.05, 0};

}  // namespace

IRule* IRule::Current() {
    return Session::current().rule.get();
}

Rir* IRule::LivingHero() {
    const IRule* rule = Current();
    Rir* hero = rule ? rule->rir.get() : nullptr;
    return hero && !hero->destroying ? hero : nullptr;
}

Routine IRule::Run() {
    // This must come before RunStates, which ends at once when the session is not playing.
    Session::current().is_playing = true;
    kill_listeners_ += Project::on_prepare_to_monster_destroy.Subscribe(
        [this](Monster& monster, AttackSubjectType subject) { OnPrepareToMonsterDestroy(monster, subject); });
    kill_listeners_ += Project::on_post_to_monster_destroy.Subscribe(
        [this](Monster& monster, MonsterType type) { Reward(monster, type); });
    // The loop runs as a routine of its own, so Run can end while the level goes on.
    Start(RunStates<RuleMode>(this, RuleMode::load, [this](RuleMode mode) { return SessionPipeline(mode); }));
    co_await NextFrame();
}

Task<RuleMode> IRule::SessionPipeline(RuleMode mode) {
    // Set before the pass begins, so that mode() is right while the pass is still waiting;
    // ChangeRir relies on it.
    mode_ = mode;
    if (mode != RuleMode::load) co_return co_await SessionModes(mode);
    co_await Load();
    co_return RuleMode::wait;
}

void IRule::OnRestore() {
    disposer.Clear();
    // Without this a parked rule would go on handling kills that belong to the next one.
    kill_listeners_.Clear();
    // These assignments only let go of the handles; they do not kill the objects behind them.
    field = {};
    rir = {};
    zodo = {};
    boss = {};
    parts.clear();
    targets.clear();
    all_target_count = 0;
    swapping_zodo = false;
    lose_requested_ = false;
    mode_ = RuleMode::NA;
}

// The comparison is exact, so an enemy at 99 of 100 no longer counts.
bool IRule::IsTargetFullHP(const Monster* target) {
    return IsAlive(target) && target->ability.hp == target->ability.max_hp;
}

Monster* IRule::FirstTarget() const {
    Monster* first = targets.empty() ? nullptr : targets.front().get();
    return IsAlive(first) ? first : nullptr;
}

IRirController& IRule::HeroController() const {
    return Resolve<RirController>();
}

ZodoController& IRule::MechController() const {
    return Resolve<ZodoController>();
}

void IRule::OnPrepareToMonsterDestroy(Monster& monster, AttackSubjectType) {
    // The rest keep their order, and all_target_count stays as it was: with 5 spawned and counted,
    // the first kill leaves 4 targets and IsFirst turns false.
    std::erase(targets, Lease(monster));
    if (boss.get() == &monster) boss = {};
}

void IRule::CreateField(const BattleField::Pictures& pictures) {
    field = EmitOnField<BattleField>("BattleField");
    field->Setup(pictures);
}

void IRule::CreateRir(Vec2 position) {
    // The number is padded to two digits, so costume 7 asks for CS_07.
    rir = EmitOnField<Rir>(Format("CS_{0:00}", CurrentUser::main().costume_id()), position);
    // A costume that this version cannot draw must not keep the player from playing.
    if (!rir) rir = EmitOnField<Rir>("CS_01", position);
    rir->SetController(&HeroController());
    rir->main->SetActive(false);
    rir->SetVisible(true);
}

Monster* IRule::SpawnMonster(const std::string& name, Vec2 position, const MonsterAbility& ability,
                             MonsterController& controller, MonsterType type) {
    auto* monster = PoolAssistant::main().Emit<Monster>(name, field->way->object());
    // Failing here leaves the target list untouched.
    if (!monster) return nullptr;
    monster->object().SetWorldPosition(position);
    monster->ability = ability;
    // Before binding, since a controller may set the enemy up by its kind.
    monster->type = type;
    monster->SetController(&controller);
    monster->Playing();
    // The enemy joins the list only once it is fully set up. all_target_count is not raised here,
    // so whoever spawns the group has to set it for IsFirst to hold.
    targets.push_back(monster);
    return monster;
}

Routine IRule::StartFight(std::string music) {
    LoadingPage::Hide();
    if (const Ref<LoadingPage> page = UIAssistant::main().Find<LoadingPage>()) {
        // The page may go away during the wait, so the reference is tested again on each check.
        co_await UntilOrTimeout([page] { return !page || !page->visible(); }, kLongestPageWait);
    }
    co_await Seconds(kPauseBeforeFight);
    // The hero may have gone back to the pool during the waits above.
    if (rir) rir->Playing();
    AudioAssistant::main().PlayBGM(music);
}

void IRule::ChangeRir() {
    // Once the fight is over, the next level brings the new costume anyway.
    if (!rir || mode_ != RuleMode::wait || !Session::current().is_playing) return;
    // Position and aura are read before OnKill, while the lease still points to the old hero. The
    // step moves the new one slightly left: from x 2.00 to 1.95.
    const Vec2 position = rir->object().WorldPosition() + kNewCostumeStep;
    const bool had_aura = rir->has_skill_aura();
    rir->OnKill();
    GameCamera::main().ZoomIn();
    CreateRir(position);
    rir->ShowSkillAura(had_aura);
    rir->Playing();
}

}  // namespace ember
