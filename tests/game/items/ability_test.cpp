/*
 * Checks the figures worked out for one fully equipped hero: attack, health, critical grades,
 * speeds, round rewards, monster health and the texts that list them. The fixture loads that hero,
 * and each test changes the player or a parameter and compares against sums written out by hand.
 * Rates are in ten-thousandths, so 2500 is 25%. Stored figures such as base_attack follow a
 * changed level or item only after Refresh(), while a parameter set directly on the ability counts
 * at the next query.
 */
#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/data/rows/defence_rows.h"
#include "game/items/art_item.h"
#include "game/items/mode_statistics.h"
#include "game/items/row_lookup.h"
#include "game/items/weapon_item.h"
#include "game/items/zodo_items.h"
#include "tests/game/items/small_game.h"
#include "tests/game/support/test_rows.h"
#include "tests/support/expect_errors.h"

namespace ember {
namespace {

class Abilities : public SmallGame {
protected:
    Abilities() { LoadEquippedHero(); }

    // SetupText runs on each call, so the text reflects the player as it is now. The id must be in
    // the list, since the result of the search is used unchecked.
    std::string TextOf(AbilityTextID id) {
        ability.SetupText();
        return std::ranges::find(ability.texts, id, &AbilityText::id)->Text();
    }
};

TEST_F(Abilities, AttackAndHP) {
    // Level 9, and 1.9 extra levels each from an art and a weapon, cut separately.
    EXPECT_EQ(user.total_rir_level(), 11);
    // (mastery 0.5 + core 1.5 + 0.5 + tier 1.5) x (weapon 12% + 5%, art 40%, mech 13%, pendant 5%) x (10 + 2
    // x 10)
    EXPECT_DOUBLE_EQ(ability.base_attack, 4 * 1.75 * 30);
    // (tier 1 + core 2 + 1) x (weapon on the curve's last row 20%, ring 10%, ring mastery 5%) x (100 + 10 x
    // 10)
    EXPECT_DOUBLE_EQ(ability.max_hp, 4 * 1.35 * 200);
}

TEST_F(Abilities, CriticalGradesBuildOnEachOther) {
    // Puts the skill in its cooldown, so that its bonuses stay out of these figures.
    ability.is_skill_cooltime = true;
    EXPECT_DOUBLE_EQ(ability.AttackPower(), 210);
    // Each grade multiplies a lower one: 210 x 2 = 420, and 420 x 2 = 840. Ultra and mech damage
    // both build on 840 and not on each other, by 2.5 and by 2.
    EXPECT_DOUBLE_EQ(ability.CriticalDamage(), 420);        // base 50% + art 50%
    EXPECT_DOUBLE_EQ(ability.SuperCriticalDamage(), 840);   // contest 100%
    EXPECT_DOUBLE_EQ(ability.UltraCriticalDamage(), 2100);  // weapon 100% + pendant mastery 50%
    EXPECT_DOUBLE_EQ(ability.RirZDamage(), 1680);           // mech stat 100%
    EXPECT_EQ(ability.CriticalRate(), 500 + 900);
    EXPECT_EQ(ability.parameter_super_critical_rate, 400);
    EXPECT_EQ(ability.parameter_ultra_critical_rate, 100 + 44);
}

TEST_F(Abilities, RunningSkillRaisesEachGradeByItsOwnSum) {
    // Damage 100% (the second skill of that parameter does not count), critical 25%, strike 50%.
    EXPECT_DOUBLE_EQ(ability.AttackPower(), 210 * 2);
    // The skill's bonuses are added before they multiply: 1 + 1 + 0.25 = 2.25 here, and with the
    // strike's 0.5 the super grade and the mech get 2.75. Ultra takes no strike bonus.
    EXPECT_DOUBLE_EQ(ability.CriticalDamage(), 420 * 2.25);
    EXPECT_DOUBLE_EQ(ability.SuperCriticalDamage(), 840 * 2.75);
    EXPECT_DOUBLE_EQ(ability.UltraCriticalDamage(), 2100 * 2.25);
    EXPECT_DOUBLE_EQ(ability.RirZDamage(), 1680 * 2.75);
}

TEST_F(Abilities, SpeedsAndTimers) {
    EXPECT_EQ(ability.AttackSpeed(), 1.1f);
    ability.StartMoveSpeedBuff();
    // The plain speed of 2 is doubled by the buff, and the strike moves at three times that.
    EXPECT_EQ(ability.StrikeMoveSpeed(), 3 * 2 * 2);
    ability.ResetMoveSpeedBuff();
    EXPECT_EQ(ability.MoveSpeed(), 2);
    EXPECT_EQ(ability.skill_durationtime_observer.value(), 10);
    EXPECT_EQ(ability.skill_cooltime_observer.value(), 60);
    EXPECT_EQ(ability.zodo_cooltime_observer.value(), 120);
    EXPECT_EQ(ability.zodo_combinetime_observer.value(), 30);
}

TEST_F(Abilities, CombatPower) {
    // 840 + 220 + sqrt(900) + 0 + sqrt(400) + sqrt(144)
    EXPECT_EQ(ability.RankingPower(), 1122);
    // A sum too large for an int stops at the largest one instead of wrapping.
    ability.base_attack = 1e30;
    EXPECT_EQ(ability.RankingPower(), 2147483647);
    // The square root of a negative rate is not a number, which no upper limit would catch; the
    // power falls back to 1 even though the attack is still 1e30.
    ability.parameter_critical_rate = -1;
    EXPECT_EQ(ability.RankingPower(), 1);
}

TEST_F(Abilities, WeaponListsCountUnderTheirOwnConditions) {
    user.set_right_weapon_id(1101);
    user[1101].set_real_count(0);
    // 1200 is the 12% of the equipped weapon; the further 5% seen in AttackAndHP is gone with the
    // count at zero.
    EXPECT_EQ(ability.GetWeaponAbility(ParameterID::equip_attack_rate), 1200) << "once, and no holding bonus";
    EXPECT_EQ(ability.GetWeaponAbility(ParameterID::extra_hp_rate), 2000);
    EXPECT_EQ(ability.monster_hp_parameter(), 0);
    // extra_hp_rate outlived the count of zero above and ends only when maxup is taken away.
    user[1101].set_maxup(0);
    EXPECT_EQ(ability.GetWeaponAbility(ParameterID::extra_hp_rate), 0);
}

TEST_F(Abilities, MechCostumesNeedEveryPartAndStatsTheirOwn) {
    // Without the leg the costume's bonus is lost, but the mech stat keeps its 10000 until the
    // head goes too.
    user.Set(PartsID::parts_leg, false);
    EXPECT_EQ(ability.GetZodoAbility(ParameterID::extra_attack_rate), 0);
    EXPECT_EQ(ability.GetZodoAbility(ParameterID::rir_z_increase_damage_rate), 10000);
    user.Set(PartsID::parts_head, false);
    EXPECT_EQ(ability.GetZodoAbility(ParameterID::rir_z_increase_damage_rate), 0);
}

TEST_F(Abilities, MonsterHP) {
    user.set_stage(3);
    user.set_round(2);
    // 100 + 1001 / 10 stages / 5 rounds x 3 x 2 = 220.12
    EXPECT_EQ(ability.MaxRoundInStage(), 5);
    EXPECT_EQ(ability.monster_hp(), 176);  // 20% off
    // Boss and mimic figures match 220.12 without the 20% off: 2201.2 and 550.3, at 10 and 2.5
    // times, with the fraction cut.
    EXPECT_EQ(ability.boss_hp(), 2201);
    EXPECT_EQ(ability.mimic_hp(), 550);
}

TEST_F(Abilities, RoundRewards) {
    user.set_stage(3);
    // Art 40% + weapon 10%; a boss pays five times and a mimic three.
    EXPECT_DOUBLE_EQ(ability.GetNormalRoundGameMoney(100), 150);
    EXPECT_DOUBLE_EQ(ability.GetBossRoundGameMoney(100), 750);
    EXPECT_DOUBLE_EQ(ability.GetMimicRoundGameMoney(100), 450);
    // (210 - 10) / 100 x (10 + 2 x 2)
    EXPECT_DOUBLE_EQ(ability.GetNormalRoundCore(3, 10, 210), 28);
    // Five and three times the 28 cores of a normal round.
    EXPECT_DOUBLE_EQ(ability.GetBossRoundCore(), 140);
    EXPECT_DOUBLE_EQ(ability.GetMimicRoundCore(), 84);

    // At level 1 this art makes the jackpot certain, which multiplies the 150 gold by ten.
    // NormalRoundGold leaves the jackpot out, so one lucky round does not count as the best gain.
    user[ArtID::art_08].set_level(1);
    ability.Refresh();
    EXPECT_DOUBLE_EQ(ability.GetNormalRoundGameMoney(100), 1500) << "a certain jackpot";
    EXPECT_DOUBLE_EQ(ability.NormalRoundGold(100), 150) << "what the best gain counts";
    EXPECT_DOUBLE_EQ(ability.NormalRoundCores(3, 10, 210), 28);
}

// Asking what a round pays changes nothing of the player: the best gains are the paying change's to raise.
TEST_F(Abilities, RoundRewardsAreQueriesOnly) {
    // Set far below what the rounds pay, 150 gold and 28 cores, so that a query that raised them
    // would show.
    user.set_best_gain_gold(1);
    user.set_best_gain_core(1);
    // The two setters above queued their columns. They are dropped here, and the subscription
    // starts only afterwards, so that whatever is found at the end came from the queries.
    user.Unqueue(TestRows::Loading(), PlayerTable::user_profile);
    int announced = 0;
    const Subscription counting = user.changed.Subscribe([&](const PlayerChange&) { ++announced; });

    ability.GetNormalRoundGameMoney(100);
    ability.GetNormalRoundCore(3, 10, 210);
    ability.NormalRoundGold(100);
    ability.NormalRoundCores(3, 10, 210);
    EXPECT_EQ(user.best_gain_gold(), 1);
    EXPECT_EQ(user.best_gain_core(), 1);
    EXPECT_TRUE(user.Pending(PlayerTable::user_profile).empty());
    EXPECT_EQ(announced, 0);
}

TEST_F(Abilities, LevelPriceEndsWithItsCurve) {
    ability.parameter_rir_levelup_price_decrease_rate = 2500;
    // The curve is cumulative: going from level 1 to 3 costs the difference of 400, less 25%,
    // which is 300.
    EXPECT_DOUBLE_EQ(ability.GetLevelupPrice(1, 3), (500 - 100) * 0.75);
    // Level 4 lies past the curve. A price of zero there would give levels away, so the answer is
    // one that nobody can pay.
    EXPECT_EQ(ability.GetLevelupPrice(3, 4), kUnaffordable);
}

TEST_F(Abilities, Rolls) {
    ability.parameter_brother_appear_probability = 1;
    int criticals = 0;
    for (int roll = 0; roll < 20000; ++roll) {
        criticals += ability.RollCritical();
        ASSERT_FALSE(ability.RollKnockback());
        ASSERT_FALSE(ability.RollUfoJackpot());
        ASSERT_FALSE(ability.RollBrotherAppears());
    }
    // 1400 in 10000 over 20000 rolls gives 2800. The spread is about 49, so a margin of 250 is
    // some five times that and a fair run hardly ever fails.
    EXPECT_NEAR(criticals, 2800, 250);
}

TEST_F(Abilities, LargeDefenceRewardsDoNotWrap) {
    charts.Set("special_stage", "special_id,reward_goods01_count\n1,100000");
    // 100000 x 50000 is beyond a 32-bit int, so the product has to be formed in a wider type.
    EXPECT_EQ(ability.GetRewardDefenceKill(ChartAssistant::main().special_stage.At(1), 50000), 5e9);
}

TEST_F(Abilities, HolesInTheTablesAreLoggedOnceAndGiveNothing) {
    const ExpectErrors log("wp_grade");
    user.set_weapon_grade(77);
    user.set_pendant_id(4009999);
    ability.Refresh();
    ability.Refresh();
    // Two missing rows over two refreshes give two errors, not four: a hole that was reported
    // stays quiet.
    EXPECT_EQ(log.errors().size(), 2u);
    // A hole costs only its own share: the first factor falls from 4 to 3.5 and the second from
    // 1.75 to 1.7, while the rest still counts.
    EXPECT_DOUBLE_EQ(ability.base_attack, 3.5 * 1.7 * 30);
}

TEST_F(Abilities, CatalogueListsEveryLineOnce) {
    ability.SetupText();
    std::vector<int> expected;
    const auto append = [&](int first, int last) {
        for (int id = first; id <= last; ++id) expected.push_back(id);
    };
    append(0, 42);
    // The list is in display order, not in order of id: this group stands between 42 and 43, with
    // 131 ahead of 129. The ranges together cover 0 to 137 with no gap or repeat.
    expected.insert(expected.end(), {125, 126, 127, 128, 131, 129, 130});
    append(43, 124);
    append(132, 137);

    std::vector<int> listed;
    for (const AbilityText& line : ability.texts) {
        listed.push_back(static_cast<int>(line.id));
    }
    EXPECT_EQ(listed, expected);
}

TEST_F(Abilities, CatalogueTexts) {
    using enum AbilityTextID;
    EXPECT_EQ(TextOf(workout_time_rate), "0s");
    user[ArtID::art_05].set_level(1);
    user[ArtID::art_09].set_level(1);
    // 49 hours and 303 seconds must read 49:05:03, so hours run on past a day.
    user.set_first_login_ticks(TrueTime::Now() - 49 * kTicksPerHour - 303 * kTicksPerSecond);
    ability.Refresh();
    // Attack rates are printed with their base of 100%, as in 117% for the 12% + 5% of the weapon,
    // and large numbers are shortened by letter, so 1080 health reads 1.08a.
    const std::pair<AbilityTextID, const char*> cases[] = {
        {play_time, "49:05:03"},
        {rir_level, "Lv.11"},
        {damage, "210"},
        {hp, "1.08a"},
        {weapon_attack, "117%"},
        {extra_attack, "153%"},
        {core_attack, "400%"},
        {critical_rate, "14%"},
        {skill_cool_time, "60s"},
        {rir_levelup_price_rate, "100%"},
        {normal_round_game_money_rate, "150%"},
        {defence_play_time, "01:30"},
        {workout_time_rate, "-10s"},
        {art_workout_time_rate, "-11s"},
        {costume_workout_time_rate, "-0s"},
        {huge_boss_monster_hp_rate, "-5%"},
        {retention_weapon_rir_level, "+1.9"},
        {art_rir_level, "+1"},
        {all_weapon_monster_hp, "-20%"},
        {proficiency_weapon_attack_rate, "50%"},
        {all_proficiency_knockback_rate, "100%"},
    };
    for (const auto& [id, text] : cases) EXPECT_EQ(TextOf(id), text) << static_cast<int>(id);

    user.set_real_stage(27);
    EXPECT_EQ(TextOf(stage), "Dunes  Oasis  Stage 7");
    // Stage 36 has no chapter of its own, so the text keeps the name of the last one.
    user.set_real_stage(36);
    EXPECT_TRUE(TextOf(stage).starts_with("Dunes  Oasis")) << "past the last chapter";
}

}  // namespace
}  // namespace ember
