#pragma once

#include "game/battle/field/follower.h"
#include "game/battle/rule/rule.h"
#include "game/core/project.h"
#include "game/data/chart_assistant.h"
#include "game/items/ability_assistant.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "tests/game/support/test_player.h"

namespace ember {

// A new player on the main stage, with the real main screen. No mimic comes unless a test asks for one.
class BattleTest : public PlayerTest {
protected:
    static constexpr double kFeeble = 1e-9;
    static constexpr int kCertain = 10000;

    static CurrentUser& user() { return CurrentUser::main(); }
    static AbilityAssistant& ability() { return AbilityAssistant::main(); }
    static IRule& rule() { return *Session::current().rule; }
    // A row of the loaded tables, for the test to bend.
    template <class Row>
    static Row& Bend(const Row& row) {
        return const_cast<Row&>(row);
    }
    static StageSettingDesign& FirstChapter() { return Bend(ChartAssistant::main().stage_setting.front()); }

    BattleTest() {
        for (const StageSettingDesign& row : ChartAssistant::main().stage_setting)
            Bend(row).bonus_probability = 0;
    }

    // Ends when the hero is about to land.
    void Fight(int stage, int round, bool advancing = true) {
        user().set_stage(stage);
        user().set_round(round);
        user().device.is_boss = advancing;
        Project::RunMainStage();
        AwaitNextLevel();
    }

    void AwaitNextLevel() {
        ASSERT_TRUE(WaitUntil([] { return SessionAssistant::main().quitting; }));
        ASSERT_TRUE(WaitUntil([] { return IRule::Current() && rule().mode() == RuleMode::wait; }));
    }

    // Every hit takes that much, and none is critical.
    static void SetAttack(double attack) {
        ability().base_attack = attack;
        ability().parameter_critical_rate = -ability().CriticalRate() + ability().parameter_critical_rate;
    }

    static void Kill(Monster& monster) {
        monster.ability.hp = 0;
        monster.OnHit(AttackType::attack, AttackSubjectType::rir);
    }

    static void KillGroup() {
        while (Monster* monster = rule().FirstTarget()) Kill(*monster);
    }

    // The mech's blows begun within that time.
    int MechBlowsWithin(double seconds) {
        int blows = 0;
        bool striking = false;
        for (double waited = 0; waited < seconds; waited += kFrame) {
            Step();
            Zodo* mech = rule().zodo.get();
            const bool now =
                mech && (mech->animator->IsPlaying("attack_01") || mech->animator->IsPlaying("attack_02") ||
                         mech->animator->IsPlaying("attack_03"));
            if (now && !striking) ++blows;
            striking = now;
        }
        return blows;
    }

    // Moves the hero on and tells whether the camera went with it.
    bool CameraFollowsTheHero() {
        const double before = Follower::main().object().position.x;
        rule().rir->object().position.x += 3;
        Wait(0.5);
        return Follower::main().object().position.x != before;
    }

    // Every write after the next one is lost, as if the game were killed once that one was saved.
    void LoseTheWritesAfterTheNext() {
        line().Inject(FaultTransport::Fault::drop_request, 1, FaultTransport::kAll, "rows/write");
    }

    // The offline time that the service holds, in ticks.
    Ticks StoredTimeAway() const {
        const std::string stored = Stored(PlayerTable::user_profile, "acc_offline_bonus_ticks");
        return stored == "null" ? 0 : std::stoll(stored);
    }

    template <class T>
    static std::vector<T*> OnField() {
        return SessionAssistant::main().contents_folder->GetAllInChildren<T>();
    }
};

// While it stands, the game takes the table as never read, so that a change that names it is refused whole.
class UnreadTable {
public:
    explicit UnreadTable(PlayerTable table) : table_(table), indate_(Read().at(table)) {
        Read().erase(table);
    }
    UnreadTable(const UnreadTable&) = delete;
    UnreadTable& operator=(const UnreadTable&) = delete;
    ~UnreadTable() { Read().emplace(table_, indate_); }

private:
    static std::map<PlayerTable, InDate>& Read() { return BackEndAssistant::main().indates; }
    PlayerTable table_;
    InDate indate_;
};

}  // namespace ember
