/*
 * Checks how the weapon, ring and pendant ladders are graded up: what a grade costs, what it pays,
 * what it gives the hero, and how the pages and the equipment tab reflect it. The tests bring a
 * ladder to a wanted experience with Earn or set its grade directly, then call GradeUp or click
 * the page, and compare grades and balances. The three ladders share one whetstone balance and one
 * grade table, so the tests set the balance again before each purchase they expect to succeed.
 * Bonuses are read from AbilityAssistant, which has to be refreshed after a grade is changed
 * directly.
 */
#include "game/equipment/mastery/mastery_grade_up.h"

#include <gmock/gmock.h>

#include "game/data/chart_assistant.h"
#include "game/equipment/entry.h"
#include "game/equipment/mastery/proficiency_page.h"
#include "game/equipment/mastery/proficiency_result_page.h"
#include "game/items/ability_assistant.h"
#include "game/items/accessory_item.h"
#include "game/items/economy/not_enough_page.h"
#include "game/items/weapon_item.h"
#include "game/server/current_user.h"
#include "tests/game/support/recorded_events.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

using enum Mastery::Kind;

class MasteryGradeUpTest : public PlayerTest {
protected:
    static CurrentUser& user() { return CurrentUser::main(); }
    static const WeaponProficiencyDesign& Row(int grade) {
        return ChartAssistant::main().weapon_proficiency.At(grade);
    }
    // Levels one piece of the ladder's kind until the ladder's experience is `exp`.
    static void Earn(Mastery::Kind kind, int exp) {
        EquipmentItem& piece = kind == weapon ? static_cast<EquipmentItem&>(user()[1101])
                                              : user().GetAccessory(kind == ring ? 3001001 : 4001001);
        // One held piece at level 1 gives a starting experience, and each level above it is taken
        // to add one point. If level 1 gives 1 and 50 is wanted, the level becomes 1 + 50 - 1 =
        // 50. The order matters, since the second set_level reads the experience left by the
        // first.
        piece.set_real_count(1);
        piece.set_level(1);
        piece.set_level(1 + exp - Mastery::Of(kind).exp);
        // Confirms the reckoning of one point a level. Inside a helper a failed ASSERT leaves only
        // the helper, so the calling test goes on.
        ASSERT_EQ(Mastery::Of(kind).exp, exp);
    }
    static void SetMasteryGrade(Mastery::Kind kind, int grade) {
        if (kind == weapon) user().set_weapon_grade(grade);
        if (kind == ring) user().set_ring_grade(grade);
        if (kind == pendant) user().set_pendant_grade(grade);
    }
    // Rings and pendants share one experience column, and weapons have their own.
    static int Need(Mastery::Kind kind, int grade) {
        return kind == weapon ? Row(grade).wp_exp : Row(grade).acc_exp;
    }
};

// A new player's ladders stand at grade 0, and the first grade is bought like any other.
constexpr int kNext = 1;

TEST_F(MasteryGradeUpTest, TheFirstGradeNeedsItsExperienceAndItsWhetstonesAndPaysItsRewards) {
    for (const Mastery::Kind kind : Mastery::kKinds) {
        ASSERT_EQ(Mastery::Of(kind).grade, kNext - 1);
        const WeaponProficiencyDesign& next = Row(kNext);
        const Rewards rewards = GradeRewards(kNext);
        ASSERT_FALSE(rewards.empty());
        struct Case {
            int exp_short, whetstones_short;
        };
        // The cases miss by one point of experience and by one whetstone. Both are refused with
        // nothing spent, but only the lack of whetstones opens the not-enough pop-up.
        for (const Case refused : {Case{1, 0}, {0, 1}}) {
            Earn(kind, Need(kind, kNext) - refused.exp_short);
            user().Set(ItemID::weapon_upgrade, next.goods_count - refused.whetstones_short);
            const auto before = user().amounts();
            EXPECT_FALSE(GradeUp(kind));
            EXPECT_EQ(user().amounts(), before);
            EXPECT_EQ(Mastery::Of(kind).grade, kNext - 1);
            EXPECT_EQ(Opened<NotEnoughPage>() != nullptr, refused.whetstones_short > 0);
            UIAssistant::main().CloseAll();
            Skip(1);
        }
        Earn(kind, Need(kind, kNext));
        user().Set(ItemID::weapon_upgrade, next.goods_count);
        // Taken anew for each ladder, because the ladders before it have already paid the same
        // rewards into these balances.
        std::vector<double> rewards_before;
        for (const RewardItem& reward : rewards)
            rewards_before.push_back(user()[static_cast<ItemID>(reward.id)]);
        // Recording starts after the refused tries, just before the purchase whose event is
        // checked.
        RecordedEvents events;
        ASSERT_TRUE(GradeUp(kind)) << static_cast<int>(kind);
        ASSERT_FALSE(events.lines.empty());
        EXPECT_THAT(events.lines.back(),
                    testing::HasSubstr(kind == weapon ? "log_weapon_mastery" : "log_trinket_mastery"));
        // Rings and pendants log under the same event name, so weapon_id tells them apart: 1 for
        // the ring, 2 for the pendant.
        EXPECT_THAT(events.lines.back(), testing::HasSubstr(kind == weapon ? " weapon_lv=1"
                                                            : kind == ring ? " weapon_id=1 weapon_lv=1"
                                                                           : " weapon_id=2 weapon_lv=1"));
        EXPECT_EQ(Mastery::Of(kind).grade, kNext);
        EXPECT_EQ(user()[ItemID::weapon_upgrade], 0) << "an equal balance is enough";
        // The gems and the super core of the first grade, which a new player no longer starts at.
        ASSERT_EQ(rewards.size(), 2u);
        for (size_t i = 0; i < rewards.size(); ++i) {
            EXPECT_EQ(user()[static_cast<ItemID>(rewards[i].id)], rewards_before[i] + rewards[i].count);
        }
        EXPECT_FALSE(GradeUp(kind)) << "nothing is left to pay the next";
        UIAssistant::main().CloseAll();
        Skip(1);
    }
    Skip(1);
    // The grades are checked after a restart, to show that they were stored and not just held in
    // memory.
    Restart();
    EXPECT_EQ(Stored(PlayerTable::user_weapon, "grade"), "1");
    EXPECT_EQ(Stored(PlayerTable::user_accessory, "r_grade"), "1");
    EXPECT_EQ(Stored(PlayerTable::user_accessory, "p_grade"), "1");
    EXPECT_EQ(user()[ItemID::weapon_upgrade], 0);
}

// The ladder lists each grade's bonuses in percent, as much as the hero then gains: the attack multiple is a
// factor, and every other bonus is counted in ten-thousandths.
TEST_F(MasteryGradeUpTest, TheLadderShowsWhatTheGradeGivesTheHero) {
    using Measure = double (*)(const AbilityAssistant&);
    struct Case {
        Mastery::Kind kind;
        int line;
        Measure percent;
    };
    // The measures bring different units to percent. A rate of 250 ten-thousandths is divided by
    // 100 and a factor of 0.025 multiplied by 100, and both give 2.5.
    const Case cases[] = {
        {weapon, 0, [](const AbilityAssistant& a) { return a.core_attack_multiple() * 100; }},
        {weapon, 1, [](const AbilityAssistant& a) { return a.knockback_dodge_rate / 100; }},
        {ring, 0, [](const AbilityAssistant& a) { return a.parameter_ultra_critical_rate / 100.0; }},
        {ring, 1, [](const AbilityAssistant& a) { return a.GetParameterHP() * 100; }},
        {pendant, 0, [](const AbilityAssistant& a) { return a.default_ultra_critical_damage_rate() * 100; }},
        {pendant, 1, [](const AbilityAssistant& a) { return a.GetParameterHP() * 100; }},
    };
    constexpr int kGrade = 4;
    AbilityAssistant& ability = AbilityAssistant::main();
    for (const Case& c : cases) {
        // All ladders go back to grade 1 before each case. The ring and the pendant both raise HP,
        // so a grade left over from the case before would blur the comparison.
        for (const Mastery::Kind kind : Mastery::kKinds) SetMasteryGrade(kind, 1);
        ability.Refresh();
        const double at_first = c.percent(ability);
        SetMasteryGrade(c.kind, kGrade);
        ability.Refresh();
        const double gained = c.percent(ability) - at_first;
        EXPECT_GT(gained, 0) << static_cast<int>(c.kind) << " " << c.line;
        // Both sides are differences from grade 1, so whatever the hero has from elsewhere drops
        // out. The tolerance allows for floating-point rounding.
        EXPECT_NEAR(MasteryBonus(c.kind, kGrade, c.line) - MasteryBonus(c.kind, 1, c.line), gained, 1e-6)
            << static_cast<int>(c.kind) << " " << c.line;
    }
}

// A ladder stored at grade 0 gives nothing and looks up no row, which would be logged as a hole in the table.
TEST_F(MasteryGradeUpTest, GradeZeroGivesNothingAndIsNotLookedUp) {
    for (const Mastery::Kind kind : Mastery::kKinds) {
        SetMasteryGrade(kind, 0);
        for (const int line : {0, 1}) EXPECT_EQ(MasteryBonus(kind, 0, line), 0) << static_cast<int>(kind);
    }
    AbilityAssistant::main().Refresh();
    EXPECT_EQ(AbilityAssistant::main().knockback_dodge_rate, 0);
}

TEST_F(MasteryGradeUpTest, TheTopGradeSellsNothing) {
    user().set_ring_grade(Mastery::kTopGrade);
    // Experience and whetstones are far more than enough, which leaves the top grade as the reason
    // for the refusal.
    Earn(ring, Need(ring, Mastery::kTopGrade) * 10);
    user().Set(ItemID::weapon_upgrade, 1e12);
    EXPECT_FALSE(GradeUp(ring));
    EXPECT_EQ(user().ring_grade(), Mastery::kTopGrade);
    EXPECT_EQ(user()[ItemID::weapon_upgrade], 1e12);
}

TEST_F(MasteryGradeUpTest, ThePageSellsOnlyTheNextGradeOnceAndThenShowsTheResult) {
    user().set_pendant_grade(2);
    Earn(pendant, Need(pendant, 3));
    // Two grades' worth of whetstones, so that a second click that bought again would have the
    // means and would show in the balance.
    user().Set(ItemID::weapon_upgrade, Row(3).goods_count * 2.0);
    ProficiencyPage* page = ProficiencyPage::OpenFor(pendant).get();
    Skip(1);
    ASSERT_TRUE(page);
    page->OnProficiencyClicked(4);
    EXPECT_EQ(user().pendant_grade(), 2) << "a later grade is not for sale";
    // Both clicks come with no time between them, before the page has closed. One price is left
    // over, so the second bought nothing.
    page->OnProficiencyClicked(3);
    page->OnProficiencyClicked(3);
    EXPECT_EQ(user().pendant_grade(), 3);
    EXPECT_EQ(user()[ItemID::weapon_upgrade], Row(3).goods_count);
    Skip(1);
    EXPECT_FALSE(Opened<ProficiencyPage>());
    EXPECT_TRUE(Opened<ProficiencyResultPage>());
}

TEST_F(MasteryGradeUpTest, TheEquipmentTabPointsAtAMergeOrAGradeUpThatCanBeMadeNow) {
    EXPECT_FALSE(AnythingToDoInEquipment());
    Earn(weapon, Need(weapon, kNext));
    user().Set(ItemID::weapon_upgrade, Row(kNext).goods_count - 1);
    EXPECT_FALSE(AnythingToDoInEquipment());
    user().Set(ItemID::weapon_upgrade, Row(kNext).goods_count);
    EXPECT_TRUE(AnythingToDoInEquipment()) << "the grade-up takes an equal balance, so the dot does";
    // With no whetstones left a grade-up is out of the question, and the checks below depend on
    // merging alone.
    user().Set(ItemID::weapon_upgrade, 0);

    // Copies enough for a merge of a piece that merges into nothing are no reason.
    const AccessoryDesign* last = ChartAssistant::main().accessory.FindIf(
        [](const AccessoryDesign& row) { return row.synthesis_reward_id <= 0; });
    ASSERT_TRUE(last);
    user().GetAccessory(last->id).set_real_count(1 + 2 * last->mix_count);
    EXPECT_FALSE(AnythingToDoInEquipment());
    // One copy stays with the player, so a merge needs one more than the batch.
    user().GetAccessory(3001001).set_real_count(1 + last->mix_count);
    EXPECT_TRUE(AnythingToDoInEquipment());
}

}  // namespace
}  // namespace ember
