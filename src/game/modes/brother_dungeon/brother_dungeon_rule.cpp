#include "game/modes/brother_dungeon/brother_dungeon_rule.h"

#include "base/numbers.h"
#include "engine/scene/template_registry.h"
#include "engine/scene/templates.h"
#include "game/battle/effects/drop_item_effect.h"
#include "game/battle/effects/saving_man.h"
#include "game/core/audio_assistant.h"
#include "game/core/game_camera.h"
#include "game/core/session.h"
#include "game/core/util/utility.h"
#include "game/data/chart_assistant.h"
#include "game/data/rows/reward_rows.h"
#include "game/hud/offline/offline_earnings.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/economy_log.h"
#include "game/items/mode_statistics.h"
#include "game/items/quest_assistant.h"
#include "game/modes/brother_dungeon/brother_dungeon_pages.h"
#include "game/modes/brother_dungeon/brother_dungeon_rewards.h"
#include "game/modes/common/brother_controller.h"
#include "game/modes/common/mode_hero.h"
#include "game/modes/common/mode_mech.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

const ComponentClass<BrotherDungeonRule> kClass;

// The enemy stands just within the hero's reach.
constexpr double kEnemyDistance = 1.5;
constexpr double kBannerAboveEnemy = 1;
// A brother strikes at every chance it gets.
constexpr int kAlwaysStrikes = 101;

// It stands its ground until an enemy is within reach, swings at once, and rests between swings.
struct DenHeroController final : ModeHeroController {
    DenHeroController()
        : ModeHeroController(
              {.swings_from_reach = true, .idles_after_swing = true, .spark_on_knock_back = false}) {}
};

// The appearance effects are optional art: without them the enemy simply comes.
void ShowIfDrawn(const std::string& name, Vec2 point) {
    if (!Templates::main().Contains(name)) return;
    if (IEffect* effect = EmitOnField<IEffect>(name, point)) effect->Play();
}

}  // namespace

BrotherDungeonStatistic& BrotherDungeonRule::statistic() {
    return CurrentUser::main().brother_dungeon_statistic();
}

void BrotherDungeonRule::Begin() {
    targets.clear();
    statistic().Reset();
    schedule.Set(AbilityAssistant::main().BrotherDungeonTime());
}

ModeRule::Scenery BrotherDungeonRule::Look() const {
    return {"BG_SP_02_02", "BG_SP_02_01", "brother"};
}

Ref<Page> BrotherDungeonRule::OpenHud() {
    return OpenBrotherDungeonHud();
}

IRirController& BrotherDungeonRule::HeroController() const {
    return Resolve<DenHeroController>();
}

ZodoController& BrotherDungeonRule::MechController() const {
    return Resolve<FollowingMechController>();
}

bool BrotherDungeonRule::Fighting() const {
    return Session::current().is_playing && schedule.IsPlaying() && !hero_fell();
}

Routine BrotherDungeonRule::CreateMonster() {
    co_await EndOfFrame();
    // The first enemy comes while the rule loads; a later one only while the run goes on.
    if (mode() != RuleMode::load && !Fighting()) co_return;
    const BrotherDungeonMonstersDesign* row = BrotherDungeonRow(statistic().total_kill_count());
    if (!row || !field) co_return;

    AbilityAssistant& ability = AbilityAssistant::main();
    const BrotherDungeonDesign& setting = ChartAssistant::main().brother_dungeon;
    const double hp = row->monster_hp * ability.BrotherDungeonMonsterHpDecreaseRate();
    const bool brother = ability.RollBrotherAppears();
    const MonsterAbility strength =
        brother ? MonsterAbility{.max_hp = hp * setting.multiple_brother_hp,
                                 .hp = hp * setting.multiple_brother_hp,
                                 .attack = row->monster_attack * setting.multiple_brother_attack,
                                 .attack_speed = static_cast<float>(setting.multiple_brother_attack_speed *
                                                                    row->monster_attack_speed),
                                 .knock_back_probability = kAlwaysStrikes,
                                 .knock_back_time = row->knockback_interval}
                : MonsterAbility{.max_hp = hp,
                                 .hp = hp,
                                 .attack = row->monster_attack,
                                 .attack_speed = static_cast<float>(row->monster_attack_speed),
                                 .knock_back_probability = row->knockback_prob,
                                 .knock_back_time = row->knockback_interval};
    const std::string name = Utility::GetRandom(brother ? setting.brother_name : row->boss_name);
    const Vec2 mark = field->mark->WorldPosition();
    // The kind is known before the controller is bound, so that a boss takes the boss's size.
    if (Monster* monster =
            SpawnMonster(name, {mark.x + kEnemyDistance, mark.y}, strength, Resolve<BrotherController>(),
                         brother ? MonsterType::brother : MonsterType::boss)) {
        all_target_count = 1;
        ShowAppearance(*monster);
    }
}

void BrotherDungeonRule::ShowAppearance(const Monster& monster) {
    ShowIfDrawn("AppearBrotherEffect", monster.object().WorldPosition());
    PlaySound("appear_brother");
    if (monster.type != MonsterType::brother) return;
    const double camera_x = GameCamera::main().camera->object().WorldPosition().x;
    ShowIfDrawn("AppearBrotherTextEffect", {camera_x, monster.top->WorldPosition().y + kBannerAboveEnemy});
}

void BrotherDungeonRule::OnPrepareToMonsterDestroy(Monster& monster, AttackSubjectType subject) {
    ModeRule::OnPrepareToMonsterDestroy(monster, subject);
    // A blow that lands once the time is up counts no more, even before the rule has seen the clock.
    if (!Fighting()) return;
    BrotherDungeonStatistic& run = statistic();
    // The row that the dying enemy was made from: the kills before it.
    const BrotherDungeonMonstersDesign* row = BrotherDungeonRow(run.total_kill_count());
    if (!row || row->id <= 0) return;

    const bool brother = monster.type == MonsterType::brother;
    ++(brother ? run.current_brother_kill : run.current_boss_kill);
    const BrotherDungeonGain gain = AddKillReward(run, *row, brother);

    // The loot only shows what the run has earned: the result pays it.
    const Vec2 top = monster.top->WorldPosition();
    const Vec2 feet = monster.object().WorldPosition();
    DropItemEffect::Show(top, feet, ItemID::weapon_upgrade, 0, false);
    if (brother) DropItemEffect::Show(top, feet, gain.crystal, 0, false);
    QuestAssistant::Refresh(1, NewbieType::brother_kill_count);
    SavingMan::Show(feet);
    SessionAssistant::main().progressed.Raise();
    Start(CreateMonster());
}

RuleMode BrotherDungeonRule::Judge() {
    if (hero_fell()) return RuleMode::lose;
    return schedule.IsPlaying() ? RuleMode::wait : RuleMode::win;
}

std::vector<RowUpdate> BrotherDungeonRule::Record(RuleMode) {
    BrotherDungeonStatistic& run = statistic();
    if (run.current_boss_kill > run.best_boss_kill()) run.set_best_boss_kill(run.current_boss_kill);
    if (run.current_brother_kill > run.best_brother_kill())
        run.set_best_brother_kill(run.current_brother_kill);
    return {};
}

void BrotherDungeonRule::Credit(RuleMode) {
    CreditRun(statistic());
    // The den's whole time counts as time away, however soon the run ended.
    AddTimeAway(AbilityAssistant::main().BrotherDungeonTime());
}

void BrotherDungeonRule::LogResult(RuleMode outcome) {
    LogParameters parameters{{"result", outcome == RuleMode::win ? 1 : 2}};
    for (platform::AnalyticsParameter& goods : PaidGoods(statistic())) parameters.push_back(std::move(goods));
    LogWithLevels("log_wpdg_result", parameters);
}

Ref<Page> BrotherDungeonRule::OpenResult(RuleMode outcome) {
    return OpenBrotherDungeonResult(*this, outcome == RuleMode::win);
}

void BrotherDungeonRule::OnRestore() {
    ModeRule::OnRestore();
    // A run cut short by a change of scene leaves no clock on the server's time.
    schedule.Stop();
}

}  // namespace ember
