/*
 * Fights a timed stand: waves of monsters walk up to a hero who keeps its place, until it falls or
 * the clock stops. Begin resets the counts, and CreateMonster starts the Waves routine, which
 * picks a random wave, spawns it through SpawnWave and waits until the kills reach its size.
 * Deaths come back through OnPrepareToMonsterDestroy and Reward, which raise the running figures
 * in the level's DefenceStatistic. Once Judge decides, the waves are stopped, and the best, the
 * payment, the log and the result page are all taken from those figures.
 */
#include "game/modes/defence/defence_rule.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "base/format.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "engine/scene/template_registry.h"
#include "engine/scene/templates.h"
#include "game/battle/actors/zodo.h"
#include "game/battle/effects/drop_item_effect.h"
#include "game/battle/effects/particle_effect.h"
#include "game/battle/effects/saving_man.h"
#include "game/battle/field/follower.h"
#include "game/battle/state_loop.h"
#include "game/core/audio_assistant.h"
#include "game/core/project.h"
#include "game/core/session.h"
#include "game/data/chart_assistant.h"
#include "game/hud/offline/offline_earnings.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/economy_log.h"
#include "game/items/mode_statistics.h"
#include "game/items/quest_assistant.h"
#include "game/modes/common/mode_hero.h"
#include "game/modes/defence/defence_pages.h"
#include "game/server/current_user.h"
#include "game/server/online.h"

namespace ember {
namespace {

const ComponentClass<DefenceRule> kClass;

// The hero stands this far left of the field's mark, where the mech behind it is still wholly on screen; the
// monsters enter this far right of it.
constexpr double kHeroOffset = 0.4;
// Counted from the mark, so a monster enters 4 + 0.4 = 4.4 away from the hero.
constexpr double kEntryOffset = 4;
// The entry height varies by up to this much above or below the mark.
constexpr double kEntrySpread = 0.2;
// The pause between two waves, summed in tenths as a float.
constexpr float kWavePause = 0.3f;
constexpr float kPauseStep = 0.1f;
constexpr int kHeroKillsPerMechRoll = 3;

// It stands its ground and hits whatever walks within its reach, nearest first.
struct DefenceHeroController final : ModeHeroController {
    DefenceHeroController()
        : ModeHeroController({.walks = false,
                              .nearest_target = true,
                              .swings_from_reach = true,
                              .idles_after_swing = true,
                              .knocked_back = false}) {
        // The hero does not walk, so this reach alone decides whom it can hit; a monster entering
        // 4.4 away has to come closer first.
        attack_distance = 2;
    }
};

// It stays behind the hero and, after every third kill of the hero's, rolls for a blow at the whole field.
struct DefenceMechController final : ZodoController {
    Routine Playing(Zodo& mech) override {
        co_await mech.animator->PlayAndWait("appear");
        mech.animator->Play("idle");
        // The count belongs to this mech's life, not to the shared controller.
        int kills = 0;
        // The listener below only sets flags and the loop strikes, because a blow has to be
        // awaited and the listener cannot wait.
        bool attacking = false;
        bool due = false;
        // The listener refers to the locals above. It is declared after them and so destroyed
        // before them, which ends the counting when the routine ends.
        const Subscription counting =
            Project::on_prepare_to_monster_destroy.Subscribe([&](Monster&, AttackSubjectType subject) {
                // The mech's own kills do not count, so one blow at the field cannot earn it the
                // next.
                if (subject != AttackSubjectType::rir || mech.destroying) return;
                // Every kill of the hero's counts while a run is fought, the one that clears a wave too: the
                // rule has taken the dying monster off its list before this hears of it.
                if (!CurrentMode()) return;
                // The first and second kills stop here; the third passes, starts the count again
                // and makes a roll due.
                if (++kills < kHeroKillsPerMechRoll) return;
                kills = 0;
                // A third kill during a blow is dropped, not saved up: the count starts again
                // without a roll.
                if (!attacking) due = true;
            });
        while (Session::current().is_playing && !mech.destroying) {
            // The flag is cleared before the dice are rolled, so a failed roll uses up the chance
            // and three more kills are needed.
            if (std::exchange(due, false) && AbilityAssistant::main().RollZodoAttack()) {
                attacking = true;
                co_await Attack(mech);
                // The mech may have begun to be destroyed during the blow, and its animation must
                // then be left alone.
                if (!mech.destroying) mech.animator->Play("idle");
                attacking = false;
            }
            co_await NextFrame();
        }
    }
};

// It walks up to the hero and strikes it again and again until it dies or the run ends.
struct DefenceMonsterController final : MonsterController {
    Routine Playing(Monster& monster) override {
        PlaySound("defence_monster_appear");
        PlaySound("voice_defence_monster");
        co_await PlayThenIdle(monster, "appear");
        // Step names the state that follows: Move leads to Attack, Attack leads to itself, and
        // both give NA once no hero lives.
        co_await RunStates<MonsterState>(
            &monster, MonsterState::Move,
            [this, &monster](MonsterState state) { return Step(state, monster); },
            [&monster] { return monster.destroying; });
        if (!monster.destroying) monster.animator->Play("idle");
    }

    void OnAttack(Monster& monster) override {
        monster.attacking = false;
        // A swing begun before the run was decided may land after it, and must then do no harm.
        if (!CurrentMode() || !Session::current().is_playing) return;
        if (Rir* hero = IRule::LivingHero()) {
            hero->OnHit(monster.ability.attack);
            PlaySound("defence_monster_attack");
        }
    }

protected:
    Routine Destroying(Monster& monster, AttackSubjectType subject) override {
        monster.attacking = false;
        // The death is announced before the animation and its wait, so kills and rewards count at
        // once and not 0.15 seconds later. OnKill comes last because the listeners, the effect and
        // the animation still use the monster.
        Project::on_prepare_to_monster_destroy.Raise(monster, subject);
        Project::on_post_to_monster_destroy.Raise(monster, Type());
        ParticleEffect::Show("DestroyingEffect", monster.center->WorldPosition());
        monster.animator->Play("hit");
        PlaySound("defence_monster_destroy");
        co_await Seconds(0.15);
        monster.OnKill();
    }

private:
    Task<MonsterState> Step(MonsterState state, Monster& monster) {
        if (state == MonsterState::Move) {
            monster.animator->Play("move", monster.ability.move_speed);
            while (const Rir* hero = IRule::LivingHero()) {
                const Vec2 position = monster.object().WorldPosition();
                // The monsters come from the right, so the stop lies on that side: with the hero
                // at x = 1 and a reach of 1.5 they halt at 2.5. It is worked out anew each frame
                // from where the hero is.
                const double stop = hero->object().WorldPosition().x + attack_distance;
                if (position.x <= stop) co_return MonsterState::Attack;
                // The goal keeps the monster's own height, so it walks level and the spread from
                // its entry remains.
                monster.object().SetWorldPosition(
                    Actor::GetNewPosition(position, {stop, position.y}, monster.ability.move_speed));
                // A hit's wince ends in the idle pose; the walk goes on.
                if (!monster.animator->IsPlaying("move") && !monster.animator->IsPlaying("hit")) {
                    monster.animator->Play("move", monster.ability.move_speed);
                }
                co_await NextFrame();
            }
            // The loop is left this way only when no hero lives, so there is nobody to walk to.
            co_return MonsterState::NA;
        }
        if (!IRule::LivingHero()) co_return MonsterState::NA;
        monster.attacking = true;
        monster.animator->Play("attack", monster.ability.attack_speed);
        co_await Until([&monster] { return !monster.animator->IsPlaying("attack"); });
        monster.attacking = false;
        // A dying monster keeps the animation that Destroying gave it.
        if (!monster.destroying) monster.animator->Play("idle");
        // This gives up at least one frame per swing, so the state cannot repeat without end
        // within a frame when the attack animation is not playing.
        co_await NextFrame();
        co_return MonsterState::Attack;
    }
};

}  // namespace

DefenceStatistic& DefenceRule::Selected() const {
    DefenceStatistic* level = CurrentUser::main().defence_sessions.Find(run().level);
    // The reference returned is the player's own record, so callers change it in place; without a
    // record there is nothing to count in, and the run cannot go on.
    if (!level) throw std::out_of_range(Format("defence has no level {0}", run().level));
    return *level;
}

std::vector<SpecialWaveDesign> WaveRowsOf(const SpecialStageDesign& level) {
    std::vector<SpecialWaveDesign> rows;
    // A level owns the rows whose group matches its link. None may match, and the level select
    // refuses to start such a level.
    for (const SpecialWaveDesign& row : ChartAssistant::main().special_wave) {
        if (row.wave_group == level.link_wave) rows.push_back(row);
    }
    return rows;
}

std::vector<SpecialWaveDesign> PickWave(const std::vector<SpecialWaveDesign>& rows) {
    // The set keeps each wave number once, however many monsters the wave has: rows numbered 1, 1,
    // 1 and 4 leave 1 and 4 to choose from.
    std::set<int> numbers;
    for (const SpecialWaveDesign& row : rows) numbers.insert(row.wave_num);
    // Without rows there is no number to step to, so an empty wave is returned before the draw.
    if (numbers.empty()) return {};
    const int number =
        *std::next(numbers.begin(), Random::Shared().Integer(0, static_cast<int>(numbers.size())));
    std::vector<SpecialWaveDesign> wave;
    // The rows keep their table order, which is the order in which SpawnWave brings the monsters
    // in.
    std::ranges::copy_if(rows, std::back_inserter(wave),
                         [number](const SpecialWaveDesign& row) { return row.wave_num == number; });
    return wave;
}

void DefenceRule::Begin() {
    // The defence is seen from one spot; the main stage follows the hero again.
    Follower::main().stop = true;
    targets.clear();
    all_target_count = 0;
    kill_target_count = 0;
    // A default for the log; Judge overwrites it with the real reason when the run is decided.
    log_result = Outcome::time_up;
    missing_.clear();
    // Waves takes a current_wave of 0 as the sign to begin the first wave, and the run's kills and
    // rewards add up from here.
    Selected().Reset();
    schedule.Set(AbilityAssistant::main().DefenceTime());
}

ModeRule::Scenery DefenceRule::Look() const {
    return {"SP_BG_01_02", "SP_BG_01_01", "defence"};
}

Vec2 DefenceRule::HeroStart() const {
    return ModeRule::HeroStart() - Vec2(kHeroOffset, 0);
}

Ref<Page> DefenceRule::OpenHud() {
    return OpenDefenceHud(run().level);
}

IRirController& DefenceRule::HeroController() const {
    return Resolve<DefenceHeroController>();
}

ZodoController& DefenceRule::MechController() const {
    return Resolve<DefenceMechController>();
}

Routine DefenceRule::CreateMonster() {
    // The waves run beside the set-up, not within it, because their loop never ends by itself. The
    // handle is kept so that OnDecided can stop it.
    waves_ = Start(Waves());
    co_return;
}

Routine DefenceRule::Waves() {
    // No wave is numbered or spawned until the clock runs.
    co_await Until([this] { return schedule.IsPlaying(); });
    const std::vector<SpecialWaveDesign> rows = WaveRowsOf(Selected().design());
    bool cleared = false;
    while (true) {
        DefenceStatistic& record = Selected();
        // An empty wave is no wave: it neither counts nor pays, and another is chosen.
        if (cleared || record.current_wave == 0) {
            record.current_wave += 1;
            // The pay is for the wave just cleared: going from 1 to 2 pays the first, and reaching
            // wave 4 has paid three. Number 1 pays nothing.
            if (record.current_wave >= 2) {
                const double reward = AbilityAssistant::main().GetRewardDefenceWave(record.design(), 1);
                record.wave_reward_count += reward;
            }
        }
        // The HUD announces the number before the pause, ahead of the wave's first monster.
        SessionAssistant::main().progressed.Raise();
        // Three steps are taken, at 0, 0.1 and 0.2; the sum then reaches 0.3 and the loop ends.
        for (float waited = 0; waited < kWavePause; waited += kPauseStep) co_await Seconds(kPauseStep);
        co_await SpawnWave(PickWave(rows));
        // SpawnWave has taken missing monsters off the total by now, so a wave with none left
        // gives false and keeps its number for the next choice.
        cleared = all_target_count > 0;
        // An empty wave passes at once, as 0 >= 0, and the pause above is then what keeps the loop
        // from spinning.
        co_await Until([this] { return kill_target_count >= all_target_count; });
    }
}

// The rows are taken by value, so they live in the routine's own frame through all its waits.
Routine DefenceRule::SpawnWave(std::vector<SpecialWaveDesign> rows) {
    kill_target_count = 0;
    // The whole size is set before the first monster enters, so the HUD shows 0 of 8 from the
    // start and not a growing total.
    all_target_count = static_cast<int>(rows.size());
    SessionAssistant::main().progressed.Raise();
    targets.clear();
    auto& controller = Resolve<DefenceMonsterController>();
    for (const SpecialWaveDesign& row : rows) {
        // The delay counts from the row before, so the times add up: 0, 1 and 0.5 bring monsters
        // at 0, 1 and 1.5 seconds.
        co_await Seconds(row.mon_time);
        const Vec2 mark = field->mark->WorldPosition();
        const Vec2 place(mark.x + kEntryOffset, mark.y + Random::Shared().Real(-kEntrySpread, kEntrySpread));
        const MonsterAbility ability{.max_hp = row.mon_hp,
                                     .hp = row.mon_hp,
                                     .attack = row.mon_attack,
                                     .attack_speed = row.mon_attack_speed,
                                     .move_speed = row.mon_move_speed};
        // A name without a template is never spawned, and gives the same null as a failed spawn.
        Monster* monster = Templates::main().Contains(row.mon_name)
                               ? SpawnMonster(row.mon_name, place, ability, controller)
                               : nullptr;
        if (!monster) {
            // The wave can still be cleared without it.
            if (missing_.insert(row.mon_name).second) {
                // The insertion succeeds once per name, so a monster missing from many waves is
                // reported once a run; Begin empties the set.
                LogWarning("The defence wave's monster {} is missing", row.mon_name);
            }
            // With one of 5 monsters missing, 4 kills end the wave; with the total left at 5,
            // Waves would wait for a kill that cannot come.
            --all_target_count;
            SessionAssistant::main().progressed.Raise();
            continue;
        }
        // A lower place gets a higher order: y = 0.1 gives 99 and y = -1.25 gives 112, the
        // fraction being cut towards zero.
        monster->sorting_group->sorting.order = 100 - static_cast<int>(std::trunc(place.y * 10));
    }
}

void DefenceRule::OnPrepareToMonsterDestroy(Monster& monster, AttackSubjectType subject) {
    IRule::OnPrepareToMonsterDestroy(monster, subject);
    DefenceStatistic& record = Selected();
    record.current_kill += 1;
    // Waves waits on this count, so a kill must raise it whoever dealt the blow; the mech's kills
    // count here too.
    kill_target_count += 1;
    SessionAssistant::main().progressed.Raise();
    QuestAssistant::Refresh(1, {QuestID::kill_defence_monster, QuestID::achive_kill_defence_monster});
    QuestAssistant::Refresh(1, NewbieType::defence_kill_count, record.id);
}

void DefenceRule::Reward(Monster& monster, MonsterType) {
    DefenceStatistic& record = Selected();
    const double reward = AbilityAssistant::main().GetRewardDefenceKill(record.design(), 1);
    // The reward is only noted in the record here; Credit adds the whole sum to the player's goods
    // once.
    record.kill_reward_count += reward;
    const Vec2 feet = monster.object().WorldPosition();
    // The monsters stand at slightly different heights, so the hero's is used as the common
    // ground, or the monster's own when there is no hero.
    const double ground = rir ? rir->object().WorldPosition().y : feet.y;
    SavingMan::Show({feet.x, ground});
    DropItemEffect::Show(monster.top->WorldPosition(), feet, record.design().reward_id_01, reward, false);
    SessionAssistant::main().progressed.Raise();
}

RuleMode DefenceRule::Judge() {
    if (!hero_fell() && schedule.IsPlaying()) return RuleMode::wait;
    // A fall takes precedence when the clock stops at the same moment. The run still ends as a win
    // because its earnings are kept, so this field alone tells the two endings apart.
    log_result = hero_fell() ? Outcome::hero_fell : Outcome::time_up;
    return RuleMode::win;
}

void DefenceRule::OnDecided(RuleMode) {
    // The loop in Waves has no exit of its own and would go on spawning after the run is decided.
    waves_.Stop();
}

std::vector<RowUpdate> DefenceRule::Record(RuleMode) {
    DefenceStatistic& record = Selected();
    // The wave being fought does not count as cleared: a run that ends in wave 4 has cleared 3.
    const int cleared = std::max(record.current_wave - 1, 0);
    if (record.current_kill <= record.best_kill() && cleared <= record.best_wave()) return {};
    // Each best rises on its own: a run of 60 kills and 5 waves against bests of 50 and 6 leaves
    // 60 and 6.
    record.set_best(std::max(record.best_kill(), record.current_kill), std::max(record.best_wave(), cleared));
    return {};
}

void DefenceRule::Credit(RuleMode) {
    const DefenceStatistic& record = Selected();
    CurrentUser& user = CurrentUser::main();
    // The sums gathered in the record during the run are added in one go, so Credit must run once
    // per run.
    user.Add(record.design().reward_id_01, record.kill_reward_count);
    user.Add(record.design().reward_id_02, record.wave_reward_count);
    // The time that the stand's clock ran counts as time away.
    if (schedule.elapsed_time) AddTimeAway(*schedule.elapsed_time / kTicksPerSecond);
}

void DefenceRule::LogResult(RuleMode) {
    const DefenceStatistic& record = Selected();
    CurrentUser& user = CurrentUser::main();
    const std::string level = ToText(record.id);
    // The outcome is a win either way, so the event's name is chosen from log_result.
    Online::FALog(log_result == Outcome::hero_fell ? "special_fail" : "special_complete", {{level, 1}});
    LogWithLevels("log_special_result", {{"stage_id", record.id},
                                         {"result", static_cast<int>(log_result)},
                                         {"keep_kill_goods", user[record.design().reward_id_01]},
                                         {"keep_wave_goods", user[record.design().reward_id_02]},
                                         {"get_kill_goods", record.kill_reward_count},
                                         {"get_wave_goods", record.wave_reward_count}});
}

Ref<Page> DefenceRule::OpenResult(RuleMode) {
    return OpenDefenceResult(*this);
}

}  // namespace ember
