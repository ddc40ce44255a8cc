/*
 * Runs the endless fight of the main stage. Load builds the field, the hero and the first group;
 * then SessionModes repeats one cycle: wait until the group is beaten, spawn the next. BossRule
 * changes this through ChooseGroup and SpawnMember. A dying boss is kept in a list until its
 * reward is paid, so that leaving in between doesn't lose it. The saucers come from a routine of
 * their own, beside the fight.
 */
#include "game/battle/rule/infinity_rule.h"

#include "engine/scene/template_registry.h"
#include "game/battle/actors/monster_controller.h"
#include "game/battle/field/follower.h"
#include "game/battle/field/ufo.h"
#include "game/battle/rule/kill_reward.h"
#include "game/core/game_camera.h"
#include "game/core/project.h"
#include "game/core/util/utility.h"
#include "game/data/chart_assistant.h"
#include "game/hud/entry.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/change.h"
#include "game/items/quest_assistant.h"
#include "game/modes/entry.h"
#include "game/server/current_user.h"
#include "game/server/stage_position.h"
#include "game/social/entry.h"

namespace ember {
namespace {

const ComponentClass<InfinityRule> kClass;

constexpr double kFirstGroupX = 3;
constexpr double kSlotSpacing = 1;
constexpr double kEmptyGroupSeconds = 1;
constexpr const char* kMimicName = "MON_10000";
// From the camera's x and the ground.
constexpr Vec2 kSaucerEntry{-5, 3};

BattleField::Pictures StagePictures() {
    const int id = SelectedStage().stage_bg_id;
    const StageBgDesign* row = ChartAssistant::main().stage_bg.Find(id);
    if (row) return {row->day_sky_name, row->day_floor_name, row->night_sky_name, row->night_floor_name};
    // A missing row is only logged; the level goes on with empty picture names.
    LogError("there is no background {}", id);
    return {};
}

}  // namespace

Routine InfinityRule::Load() {
    // A level that is seen from one spot may have left the camera rig stopped.
    Follower::main().stop = false;
    // Must be set before the first CreateMonster, which counts its slots from here.
    last_generate_monster_x_ = kFirstGroupX;
    // A part that the player comes to own joins the fight at once.
    disposer += CurrentUser::main().changed.Subscribe([this](const PlayerChange& change) {
        // The signal covers other tables too. All owned parts are gone through, so CreateParts is
        // also called for those owned before.
        if (change.table != PlayerTable::user_zodo) return;
        for (const auto& [id, owned] : CurrentUser::main().parts_inventory()) {
            if (owned) CreateParts(id);
        }
    });
    disposer += Project::on_swap_zodo.Subscribe([this](bool equip) { OnSwapZodo(equip); });
    // A boss may still be dying when the level or the app is left, and its Reward might then come
    // too late.
    disposer += SessionAssistant::main().on_quitting.Subscribe([this] { PayDyingBosses(); });
    disposer += Project::main().on_leaving.Subscribe([this] { PayDyingBosses(); });
    // Isn't awaited: it waits by itself until the fight is on, while loading continues.
    Start(SendSaucers());

    CreateField(StagePictures());
    GameCamera::main().RaiseGround(true);
    // Needs the field, whose mark gives the hero's place.
    CreateRir(field->mark->WorldPosition());
    const AbilityAssistant& ability = AbilityAssistant::main();
    co_await (ability.zodo_unlock() && ability.is_zodo_combine ? AppearZodo() : AppearParts());
    co_await CreateMonster();
    co_await OpenMainScreen();
    co_await OpenChattingBarIfShown();
    co_await StartFight("bgm");
    QuestAssistant::Refresh(CurrentUser::main().real_chapter() - 1, NewbieType::arrived_chapter);
    OpenDefeatPageIfLost();
    Project::main().on_content_unlock.Raise(0);
}

// Answers only `wait`; for any other mode it has nothing to do. BossRule replaces it to add
// winning and losing.
Task<RuleMode> InfinityRule::SessionModes(RuleMode mode) {
    if (mode != RuleMode::wait) co_return RuleMode::NA;
    co_await Until([this] { return IsComplete(); });
    co_await CreateMonster();
    co_return RuleMode::wait;
}

void InfinityRule::CreateRir(Vec2 position) {
    IRule::CreateRir(position);
    rir->power_indicator = PoolAssistant::main().Emit<IContent>("PowerRankingIndicator", *rir->main);
    if (rir->power_indicator) rir->power_indicator->SetVisible(true);
}

void InfinityRule::OnRestore() {
    IRule::OnRestore();
    // Leases left from this level must not be paid in the next one.
    unpaid_bosses_.clear();
}

// Spawns one group, a slot per unit of x. Slots A, empty, B, empty shrink to three: A stands at
// the start with order 3, B two units further with order 1, and B is the last.
Routine InfinityRule::CreateMonster() {
    const int key = ChooseGroup();
    const StageMonsterDesign* group = ChartAssistant::main().stage_monster.Find(key);
    // A copy, since the trailing empty slots are cut off and the chart must stay as it is. The cut
    // also makes the last slot a real enemy, which BossRule turns into the boss.
    std::vector<std::string> slots = group ? group->monsters : std::vector<std::string>();
    while (!slots.empty() && slots.back().empty()) slots.pop_back();

    targets.clear();
    const Vec2 start(last_generate_monster_x_, field->mark->WorldPosition().y);
    const int count = static_cast<int>(slots.size());
    for (int slot = 0; slot < count; ++slot) {
        // A gap within the group still takes up its place.
        if (slots[slot].empty()) continue;
        const Vec2 position = start + Vec2(slot * kSlotSpacing, 0);
        if (Monster* monster = SpawnMember(slots[slot], position, slot == count - 1)) {
            // Enemies nearer to the start get the higher order.
            monster->sorting_group->sorting.order = count - slot;
            // The next group counts its slots from the last enemy that did spawn.
            last_generate_monster_x_ = position.x;
        }
    }
    // BossRule moves the round on only if this is above 0, so a group without enemies never counts
    // as a victory.
    all_target_count = static_cast<int>(targets.size());

    if (targets.empty()) LogError("monster group {} has no enemy", key);
    // The longer wait after an empty group keeps the cycle from trying, and logging, a new one
    // each frame.
    co_await (targets.empty() ? Seconds(kEmptyGroupSeconds) : NextFrame());
}

int InfinityRule::ChooseGroup() const {
    const StageSettingDesign& stage = SelectedStage();
    // Rolled anew for each group, so a bonus group can take the place of any normal one.
    return AbilityAssistant::main().RollMimicAppears() ? stage.bonus_group_id
                                                       : Utility::GetRandom(stage.normal_group);
}

Monster* InfinityRule::SpawnMember(const std::string& name, Vec2 position, bool) {
    const AbilityAssistant& ability = AbilityAssistant::main();
    // The name alone decides about health and controller; the place in the group matters only to
    // BossRule.
    if (name == kMimicName)
        return SpawnMonster(name, position, {ability.mimic_hp()}, Resolve<MimicController>());
    return SpawnMonster(name, position, {ability.monster_hp()}, Resolve<MonsterController>());
}

void InfinityRule::OnPrepareToMonsterDestroy(Monster& monster, AttackSubjectType subject) {
    // Listed before the base class handles the death, so the reward is on record from the start.
    if (boss.get() == &monster) unpaid_bosses_.push_back(boss);
    IRule::OnPrepareToMonsterDestroy(monster, subject);
    Commit({.kind = ChangeKind::income, .apply = [] {
                CurrentUser& user = CurrentUser::main();
                user.set_kill_monster_count(user.kill_monster_count() + 1);
                user.set_daily_kill_monster_count(user.daily_kill_monster_count() + 1);
            }});
    QuestAssistant::Refresh(1, {QuestID::kill_monster});
    QuestAssistant::Refresh(1, NewbieType::kill_monster);
}

void InfinityRule::Reward(Monster& monster, MonsterType type) {
    // Erasing nothing means that PayDyingBosses has paid this boss already. Other enemies aren't
    // listed and are paid here directly.
    if (type == MonsterType::boss && std::erase(unpaid_bosses_, Lease(monster)) == 0) return;
    PayKillReward(monster, type, Payment::when_collected);
}

void InfinityRule::PayDyingBosses() {
    // The list is emptied before anything is paid, so a second signal or a late Reward finds no
    // boss to pay again.
    for (const Lease<Monster>& dying : std::exchange(unpaid_bosses_, {})) {
        // Paid at once, since nobody is left to collect it. A lease that has run out is skipped.
        if (dying) PayKillReward(*dying, MonsterType::boss, Payment::at_once);
    }
}

Routine InfinityRule::SendSaucers() {
    co_await WaitWithDelay([] { return Session::current().is_playing; }, 1);
    const SpecialRewardDesign* setting = ChartAssistant::main().special_reward.Find(1);
    // Without the settings row no saucer ever comes.
    while (setting) {
        co_await Seconds(setting->probability_create_time);
        // Ends the saucers for the rest of this level, not just this one.
        if (!Session::current().is_playing) co_return;
        // A failed roll costs a whole interval before the next try.
        if (!AbilityAssistant::main().RollUfoAppears()) continue;
        Object& camera = GameCamera::main().camera->object();
        const Lease<UFO> saucer = EmitOnField<UFO>("UFO", kSaucerEntry + Vec2(camera.WorldPosition().x, 0));
        if (saucer) saucer->Play(camera, setting->duration_time);
        // The lease runs out when the saucer returns to the pool, so there is one at a time and
        // the next interval starts only then. If the pool gave none, this passes at once.
        co_await Until([&saucer] { return !saucer; });
    }
}

}  // namespace ember
