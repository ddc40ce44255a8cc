/*
 * Checks in a running fight which figures each timed buff raises, and for how long. The fixture
 * gives each buff its own factor and a length of five seconds, starts a fight and records every
 * figure with no buff playing. ExpectBuffs then reads the figures again and compares their ratios
 * to those records, so a test only names the buffs that should be playing.
 */
#include "game/core/true_time.h"
#include "game/items/buff_schedule.h"
#include "tests/game/battle/battle_test.h"

namespace ember {
namespace {

class BattleBoosts : public BattleTest {
protected:
    struct Figure {
        const char* name;
        std::function<double()> read;
        // 0 for none.
        int buff;
    };

    BattleBoosts() {
        // The rows are changed before the fight starts, and the attack is set before the plain
        // figures are read; a later change of either would spoil the ratios.
        for (const BuffDesign& row : ChartAssistant::main().buff) {
            Bend(row).multiple = Factor(row.id);
            Bend(row).buff_time = 5;
        }
        Fight(1, 1, false);
        SetAttack(kFeeble);
        for (const Figure& figure : figures_) plain_.push_back(figure.read());
    }

    // Buffs 1 to 4 give 2, 3, 4 and 5, so a figure raised by the wrong buff shows a wrong ratio,
    // not just a raised one.
    static float Factor(int buff) { return 1.f + buff; }

    void ExpectBuffs(std::initializer_list<int> playing) {
        for (size_t i = 0; i < figures_.size(); ++i) {
            const Figure& figure = figures_[i];
            // Figures marked 0 belong to no buff and must keep a ratio of 1, whichever buffs play.
            const double factor = std::ranges::count(playing, figure.buff) ? Factor(figure.buff) : 1;
            EXPECT_NEAR(figure.read() / plain_[i], factor, 1e-6) << figure.name;
        }
    }

private:
    const std::vector<Figure> figures_ = {
        {"attack", [] { return ability().AttackPower(); }, 1},
        {"critical", [] { return ability().CriticalDamage(); }, 1},
        {"super critical", [] { return ability().SuperCriticalDamage(); }, 1},
        {"ultra critical", [] { return ability().UltraCriticalDamage(); }, 1},
        {"mech", [] { return ability().RirZDamage(); }, 1},
        {"move speed", [] { return ability().MoveSpeed(); }, 2},
        {"gold", [] { return ability().GetNormalRoundGameMoney(100); }, 3},
        {"boss gold", [] { return ability().GetBossRoundGameMoney(100); }, 3},
        {"mimic gold", [] { return ability().GetMimicRoundGameMoney(100); }, 3},
        {"cores", [] { return ability().GetNormalRoundCore(1, 10, 210); }, 4},
        {"boss cores", [] { return ability().GetBossRoundCore(); }, 4},
        {"mimic cores", [] { return ability().GetMimicRoundCore(); }, 4},
        {"attack speed", [] { return ability().AttackSpeed(); }, 0},
        {"best gold gain", [] { return user().best_gain_gold(); }, 0},
        {"combat power", [] { return ability().RankingPower(); }, 0},
    };
    // Matched to figures_ by index, so both must keep the same order.
    std::vector<double> plain_;
};

TEST_F(BattleBoosts, EachBuffRaisesItsOwnFiguresUntilItRunsOut) {
    for (const auto& [id, name] : EnumNames(BuffID{})) {
        SCOPED_TRACE(name);
        // 3 of 5 seconds are gone, which leaves 2: the buff still plays after 1.5 and has ended
        // after 2.5.
        user()[id].set_elapsed_time(3);
        TrueTime::Schedule(user()[id]);
        Wait(1.5);
        ExpectBuffs({static_cast<int>(id)});
        Wait(1);
        ExpectBuffs({});
    }
}

TEST_F(BattleBoosts, WithoutAdvertisementsEveryBuffPlaysButNotBetweenLevels) {
    user().Set(ItemID::remove_buff_ads, 1);
    ExpectBuffs({1, 2, 3, 4});
    Project::RunMainStage();
    // Waits for the gap between two levels, when no rule is current; there even the permanent
    // buffs must not count.
    ASSERT_TRUE(WaitUntil([] { return !IRule::Current(); }));
    ExpectBuffs({});
}

TEST_F(BattleBoosts, TheMechsSpeedLastsThreeSecondsFromItsLastAttack) {
    const float speed = ability().MoveSpeed();
    ability().StartMoveSpeedBuff();
    Wait(2);
    ability().StartMoveSpeedBuff();
    // 4.8 seconds after the first start but only 2.8 after the second, so the speed is still
    // doubled; 0.4 more passes the three seconds.
    Wait(2.8);
    EXPECT_EQ(ability().MoveSpeed(), 2 * speed);
    Wait(0.4);
    EXPECT_EQ(ability().MoveSpeed(), speed);
}

}  // namespace
}  // namespace ember
