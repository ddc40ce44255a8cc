/*
 * Puts a player's items into chosen states through their setters and checks what the models derive
 * from them: queued storage columns, prices, caps, locks and bonus texts. The `user` and `charts`
 * come from the SmallGame fixture, so each test starts from the same small tables, and the
 * expected figures hold for those rows. `user.Pending(table)` shows which setters led to a column
 * waiting to be saved, and in what form. The price tests keep two results apart that are easily
 * confused: 0 for a step that is not there to buy, and kUnaffordable for one whose cost row is
 * missing.
 */
#include "game/data/chart_assistant.h"
#include "game/items/accessory_item.h"
#include "game/items/art_item.h"
#include "game/items/contest_item.h"
#include "game/items/costume_item.h"
#include "game/items/row_lookup.h"
#include "game/items/skill_item.h"
#include "game/items/tier_items.h"
#include "game/items/weapon_item.h"
#include "game/items/zodo_items.h"
#include "game/server/item_readers.h"
#include "tests/game/items/small_game.h"
#include "tests/support/expect_errors.h"

namespace ember {
namespace {

using ItemModels = SmallGame;

TEST_F(ItemModels, EquipmentQueuesItsColumnOnlyWhileHeld) {
    WeaponItem& weapon = user[1101];
    weapon.set_level(12);
    // A count below zero is not held either: the level set before it stays in the model, but no
    // column is queued.
    weapon.set_real_count(-3);
    EXPECT_TRUE(user.Pending(PlayerTable::user_weapon).empty());
    weapon.set_real_count(3);
    weapon.set_maxup(2);
    // The column is queued whole, as level, copies and limit-breaks. The 12 was set while the
    // weapon was not held, and it goes out with the first change after that.
    EXPECT_EQ(user.Pending(PlayerTable::user_weapon), (TableParam{{"wp_1101", "12,3,2"}}));
    // One of the three copies is the weapon itself, so 3 held leave 2 to spend.
    EXPECT_EQ(weapon.count(), 2);

    user.GetAccessory(3001001).set_level(2);
    user.GetAccessory(4001001).set_real_count(5);
    // Both kinds share one table and are told apart by the prefix, r_ for the ring and p_ for the
    // pendant. The text is level, then copies: the ring's 1 copy and the pendant's level 1 were
    // there before.
    EXPECT_EQ(user.Pending(PlayerTable::user_accessory),
              (TableParam{{"r_3001001", "2,1"}, {"p_4001001", "1,5"}}));
    EXPECT_EQ(user.weapon_exp(), 12);
    EXPECT_EQ(user.ring_exp(), 2);
    EXPECT_EQ(user.pendant_exp(), 1);
}

TEST_F(ItemModels, GrowthItemsQueueOnlyWhatIsOwnedOrOpen) {
    user[CostumeID::cs_01].set_level(0);
    user[CostumeID::cs_02].set_level(1);
    user[SkillID::skill_damage].set_level(0);
    user[SkillID::skill_muscle_01].set_level(0);
    user[ZodoSkillID::skill_01].set_level(0);
    user[ZodoCostumeID::cs_01].set_level(2);
    user.zodo_maxup_item().set_level(3);
    EXPECT_EQ(user.Pending(PlayerTable::user_costume), (TableParam{{"cs_02", 1}}));
    // Both skills were set to level 0, yet only the one without a closed lock is queued. The
    // condition of skill_muscle_01 is not met by this player.
    EXPECT_EQ(user.Pending(PlayerTable::user_skill), (TableParam{{"skill_damage", 0}}));
    EXPECT_EQ(user.Pending(PlayerTable::user_zodo), (TableParam{{"cs_01", 2}, {"maxup_level", 3}}));
}

TEST_F(ItemModels, EquipmentCapsAndPrices) {
    WeaponItem& weapon = user[1101];
    EXPECT_EQ(weapon.levelup_price_01(), 10);
    weapon.set_level(19);
    weapon.set_maxup(1);
    // With one limit-break the cap is 20, so level 19 is one short of the next. With two the cap
    // is 30, the last.
    EXPECT_FALSE(weapon.MaxupAble());
    weapon.set_level(20);
    EXPECT_TRUE(weapon.MaxupAble());
    EXPECT_EQ(weapon.maxup_price_01(), 8);
    weapon.set_maxup(2);
    EXPECT_TRUE(weapon.IsCompleteMaxup());
    // A finished weapon asks nothing, which is a different answer from the kUnaffordable of a
    // missing row.
    EXPECT_EQ(weapon.maxup_price_01(), 0);
    EXPECT_EQ(weapon.limit_level(), 30);

    AccessoryItem& ring = user.GetAccessory(3001001);
    EXPECT_FALSE(ring.IsComplete());
    ring.set_level(2);
    EXPECT_TRUE(ring.IsComplete());
    EXPECT_EQ(ring.upgrade_design()->probability, 8000);
}

TEST_F(ItemModels, GrowthPricesAreDifferencesOnTheCurve) {
    const SkillItem& skill = user[SkillID::skill_damage];
    // The price of a range is the curve at its end less the curve at its start. 25 for the first
    // level and 75 for the second put the curve at 25 and 100.
    EXPECT_EQ(skill.GetPrice(0, 1), 25);
    EXPECT_EQ(skill.GetPrice(1, 2), 75);
    // A range that runs backwards costs 0 and never gives goods back.
    EXPECT_EQ(skill.GetPrice(2, 1), 0);

    CostumeItem& costume = user[CostumeID::cs_01];
    costume.set_level(1);
    EXPECT_EQ(costume.core_price(), 75);
    costume.set_level(2);
    EXPECT_EQ(costume.core_price(), 0);
}

// Curves are decimal fractions: their differences that should be whole are whole, so that exactly the amount
// shown pays, and the others are left as they are.
TEST_F(ItemModels, CurvePricesThatShouldBeWholeAreWhole) {
    charts.Set("zodo_ct",
               "level_id,ct1,ct2\n12,0.0144,0.0144\n13,0.0169,0.0169\n26,0.0676,0.0676\n27,0.0729,0.0729");
    const RirZCTMapper& curve = ChartAssistant::main().zodo_ct;
    // 0.0169 - 0.0144 is 0.0025, and 50000 times that is 125. Binary fractions miss such a product
    // by a hair, and a player holding exactly 125 could then not pay.
    EXPECT_EQ(CurvePrice(curve, 2, 50000, 12, 13), 125);
    EXPECT_EQ(CurvePrice(curve, 2, 50000, 26, 27), 265);
    EXPECT_EQ(CurvePrice(curve, 1, 450000, 26, 27), 2385);
    EXPECT_NEAR(CurvePrice(curve, 1, 3, 12, 13), 0.0075, 1e-15);
    // A tiny price has to stay what it is: rounding that is too eager would turn 2.5e-9 into 0.
    EXPECT_NEAR(CurvePrice(curve, 1, 1e-6, 12, 13), 2.5e-9, 1e-20);
}

TEST_F(ItemModels, AMissingCostRowIsNeverFree) {
    const ExpectErrors log("skill_ct");
    EXPECT_EQ(user[SkillID::skill_damage].GetPrice(2, 3), kUnaffordable);
    EXPECT_EQ(user[SkillID::skill_caffeine].GetPrice(0, 1), kUnaffordable);
    EXPECT_EQ(user[CostumeID::cs_09].core_price(), kUnaffordable);
    EXPECT_EQ(user[2101].maxup_price_01(), kUnaffordable);
    EXPECT_EQ(user.zodo_maxup_item().price(), kUnaffordable);
    // Level 1 has a cost row and is priced at 10; level 2 has none.
    user[1101].set_level(2);
    EXPECT_EQ(user[1101].levelup_price_01(), kUnaffordable);
}

TEST_F(ItemModels, SkillLocksLookAtTheTotalLevelOrTheCore) {
    EXPECT_FALSE(user[SkillID::skill_muscle_01].complete_condition());
    LoadEquippedHero();
    EXPECT_TRUE(user[SkillID::skill_muscle_01].complete_condition());
    EXPECT_FALSE(user[SkillID::skill_muscle_02].complete_condition());
    EXPECT_EQ(user[SkillID::skill_muscle_02].condition_text(), "Unlocks at core level 8");
}

TEST_F(ItemModels, BonusTexts) {
    EXPECT_EQ(user[ArtID::art_01].GetAbilityText(2), "+30%");
    EXPECT_EQ(user[CostumeID::cs_02].GetAbilityText(1), "-01:15");
    EXPECT_EQ(user[CostumeID::cs_02].GetAbilityText(2), "-01:02:05");
    EXPECT_EQ(user[1101].GetAbilityText(ParameterID::equip_attack_rate, WeaponAbilityType::retention,
                                        AbilityValueType::plus_percent),
              "+5%");
    EXPECT_EQ(user[1101].GetAbilityText(ParameterID::attack_speed, WeaponAbilityType::equip,
                                        AbilityValueType::plus),
              "+220");
}

TEST_F(ItemModels, TierNeedsItsStageAndAbilityLevels) {
    ReadTier(user, RowOf({}));
    TierupItem& tier = user.tier();
    TierupAbilityItem& stat = *user.tier_ability.Find(1);
    EXPECT_EQ(tier.GetAbility(ParameterID::tier_attack), 0);
    EXPECT_EQ(stat.price(), 25);

    user.set_real_stage(5);
    EXPECT_FALSE(tier.upgradde_able());
    stat.set_level(2);
    EXPECT_TRUE(tier.upgradde_able());
    // Level 2 is as far as the ability goes at this grade; grade 2 below raises the limit to 4.
    EXPECT_FALSE(stat.upgrade_able());
    EXPECT_EQ(stat.price(), 50) << "the base price without a cost row";
    // Both conditions hold at once or not at all: the ability keeps its level, and the lower stage
    // alone closes the step again.
    user.set_real_stage(4);
    EXPECT_FALSE(tier.upgradde_able());

    tier.set_grade(2);
    EXPECT_TRUE(tier.complete());
    EXPECT_EQ(tier.limit_ability_level(), 4);
    EXPECT_EQ(user.Pending(PlayerTable::user_tier), (TableParam{{"grade", 2}, {"a_1", 2}}));
}

TEST_F(ItemModels, ContestSlotsFollowARedraw) {
    LoadEquippedHero();
    ContestItem& contest = *user.contests.Find(1);
    EXPECT_TRUE(contest.contest_able());
    EXPECT_FALSE(user.contests.Find(2)->contest_able());
    ContestItem::Slots slots;
    // The other two slots stay empty and are stored as 0, so the column keeps its three places:
    // "0,0,7".
    slots[2].Reset(7);
    contest.set_ability(slots);
    EXPECT_EQ(contest.ability()[1].GetAbility(), 0);
    EXPECT_TRUE(contest.ability()[2].is_max());
    EXPECT_EQ(user.Pending(PlayerTable::user_contest), (TableParam{{"c_1", "0,0,7"}}));
}

}  // namespace
}  // namespace ember
