/*
 * Checks the rules for raising a tier grade and its abilities, both through direct calls and
 * through the pages a player taps. Most tests start from Prepare, which puts the shared current
 * user at a grade, fulfils the conditions of the following one and saves that state, so that a
 * test can then spoil a single condition. Expected prices and limits are read from the chart, not
 * written as numbers, so a change of balance needs no change here. Results are compared in memory
 * and, after some skipped time, in the stored tables.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "engine/canvas/widgets.h"
#include "game/core/project.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/content_id.h"
#include "game/growth/entry.h"
#include "game/growth/tier/tier_grade.h"
#include "game/growth/tier/tier_page.h"
#include "game/growth/tier/tier_result_page.h"
#include "game/growth/tier/tier_texts.h"
#include "game/growth/tier/tier_upgrade_page.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/not_enough_page.h"
#include "game/items/tier_items.h"
#include "game/server/current_user.h"
#include "game/server/save.h"
#include "tests/game/support/recorded_events.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

class TierTest : public PlayerTest {
protected:
    static CurrentUser& user() { return CurrentUser::main(); }
    // Grade n is looked up as row n, and that row holds the price and conditions for reaching n,
    // so Row(1) is what a player at grade 0 has to meet.
    static const TierupDesign& Row(int grade) { return ChartAssistant::main().tierup.At(grade); }

    // A player who meets the conditions of the grade after `grade`, holding that many medals.
    void Prepare(int grade, double medals, double feathers = 0) {
        user().tier().set_grade(grade);
        // At the highest grade there is no following row, so the index is held at the last one and
        // its own conditions are used again.
        const TierupDesign& next = Row(std::min(grade + 1, TierupItem::max_grade()));
        user().set_real_stage(next.condition_stage);
        const int abilities = static_cast<int>(user().tier_ability.size());
        // Rounds the share up so that the levels together never fall short of the condition. For a
        // condition of 10 and 4 abilities this is (10 + 3) / 4 = 3 each, 12 in total; plain
        // division would give 2 each and only 8.
        const int each = (next.condition_level + abilities - 1) / abilities;
        for (TierupAbilityItem& ability : user().tier_ability) ability.set_level(each);
        user().Set(ItemID::medal, medals);
        user().Set(ItemID::feather, feathers);
        // Goods, stage and grade were set in memory, so the three tables are saved and given time
        // before the test acts. Later reads of the stored values then start from the same state.
        Save({PlayerTable::user_inventory, PlayerTable::user_profile, PlayerTable::user_tier});
        Skip(1);
    }

    int StoredGrade() const {
        const std::string grade = Stored(PlayerTable::user_tier, "grade");
        // A column that was never written reads as the text "null", which std::stoi would throw
        // on; it counts as grade 0.
        return grade == "null" ? 0 : std::stoi(grade);
    }
};

// The cover says where the tier opens, lifts when it does, and stays down at the next opening.
TEST_F(TierTest, ThePageIsCoveredUntilItsContentOpens) {
    const ContentLockDesign& lock = ChartAssistant::main().content_lock.At(ContentID::tierup);
    user().set_real_stage(static_cast<int>(lock.lock_value) - 1);
    OpenTierPage();
    Skip(1);
    Object& page = Opened<TierPage>()->object();
    ASSERT_TRUE(page.Find("cover"));
    EXPECT_TRUE(page.Find("cover")->active());
    EXPECT_THAT(page.Find("txt_lock")->Get<Text>()->text(), testing::HasSubstr("Stage"));
    // The unlock event is raised while the stage is still one short. The page has to check the
    // lock itself and may not take the event alone as proof.
    Project::main().on_content_unlock.Raise(0);
    EXPECT_TRUE(page.Find("cover")->active()) << "nothing has opened yet";

    user().set_real_stage(static_cast<int>(lock.lock_value));
    Project::main().on_content_unlock.Raise(0);
    EXPECT_FALSE(page.Find("cover")->active());
    // A second opening has no unlock event to rely on, so the page must work out the state of its
    // cover when it opens too.
    UIAssistant::main().CloseAll();
    OpenTierPage();
    Skip(1);
    EXPECT_FALSE(page.Find("cover")->active());
}

TEST_F(TierTest, ExactlyThePriceTakesTheNextGradeAndOneLessSaysWhy) {
    const double price = Row(1).goods_count;
    Prepare(0, price - 1);
    EXPECT_FALSE(RaiseTierGrade(1));
    EXPECT_TRUE(Opened<NotEnoughPage>()) << "the medals' pop-up leads to the raid";
    EXPECT_EQ(user().tier().grade(), 0);
    EXPECT_EQ(user()[ItemID::medal], price - 1);
    UIAssistant::main().CloseAll();

    // Together with the price - 1 already held, this makes exactly the price, the smallest balance
    // that may succeed.
    user().Add(ItemID::medal, 1);
    // Recording starts after the refused attempt, so the last line is expected to come from the
    // successful raise: nothing kept, the whole price used.
    RecordedEvents events;
    EXPECT_TRUE(RaiseTierGrade(1));
    EXPECT_EQ(user().tier().grade(), 1);
    EXPECT_EQ(user()[ItemID::medal], 0);
    ASSERT_FALSE(events.lines.empty());
    EXPECT_THAT(events.lines.back(), testing::HasSubstr("stat_lv=1 keep_coin=0 use_coin=" +
                                                        fmt::to_string(static_cast<double>(price))));
    // The grade and the medals are compared in storage as well, so time must pass for the save to
    // arrive there.
    Skip(5);
    EXPECT_EQ(StoredGrade(), 1);
    EXPECT_EQ(std::stod(Stored(PlayerTable::user_inventory, "i_2001")), 0);
}

// Each is refused without a word, and nothing is paid.
TEST_F(TierTest, ARowOtherThanTheNextOrAnUnmetConditionChangesNothing) {
    // Takes the balance and grade at the moment of each call, so one helper serves every setup
    // below. It also demands that no shortage pop-up opens, which is why the setups hold far more
    // medals than needed.
    const auto refused = [&](int row) {
        const double medals = user()[ItemID::medal];
        const int grade = user().tier().grade();
        EXPECT_FALSE(RaiseTierGrade(row));
        EXPECT_EQ(user()[ItemID::medal], medals);
        EXPECT_EQ(user().tier().grade(), grade);
        EXPECT_FALSE(Opened<NotEnoughPage>());
    };
    // Everything needed for grade 2 is met here, so the next two refusals can come only from the
    // row: 1 is already held and 3 would skip a grade.
    Prepare(1, 1e9);
    refused(1);
    refused(3);
    user().set_real_stage(Row(2).condition_stage - 1);
    refused(2);
    // Prepare runs again to bring the stage back, leaving the ability levels as the one condition
    // that fails.
    Prepare(1, 1e9);
    // Rounding up in Prepare leaves at most one spare level per ability less one, so dropping a
    // whole ability pulls the total below the condition once its share is larger than that spare.
    user().tier_ability.begin()->set_level(0);
    refused(2);
    // Past the highest grade the refusal must hold although no further row exists to be read.
    Prepare(TierupItem::max_grade(), 1e9);
    refused(TierupItem::max_grade() + 1);
}

TEST_F(TierTest, TooFewMedalsAreToldWhicheverRowIsTapped) {
    // Row 3 is not the next one, yet the pop-up is expected. The shortage of medals therefore has
    // to be noticed before the silent refusal of a wrong row.
    Prepare(0, 0);
    EXPECT_FALSE(RaiseTierGrade(3));
    EXPECT_TRUE(Opened<NotEnoughPage>());
}

TEST_F(TierTest, TheGradeListTakesTheNextGradeAndShowsTheResult) {
    Prepare(0, 1e9);
    OpenPage<TierUpgradePage>(SafeAreaType::front_safe_area);
    Skip(1);
    Tap(Opened<TierUpgradePage>(), "btn_tierup");
    Skip(1);
    EXPECT_EQ(user().tier().grade(), 1);
    EXPECT_FALSE(Opened<TierUpgradePage>());
    EXPECT_TRUE(Opened<TierResultPage>());
}

// The grade list says what a grade adds to the hero's attack and HP, in the terms of the ability page.
TEST_F(TierTest, EachGradeListsWhatItAddsToTheHero) {
    AbilityAssistant& ability = AbilityAssistant::main();
    for (const int grade : {1, TierupItem::max_grade()}) {
        // Grade 0 is the baseline. Refresh follows each change of grade so that the multiples are
        // worked out anew; a multiple going from 1 to 1.5 must be listed as "+50%".
        user().tier().set_grade(0);
        ability.Refresh();
        const double attack = ability.core_attack_multiple();
        const double hp = ability.core_hp_multiple();
        user().tier().set_grade(grade);
        ability.Refresh();
        EXPECT_EQ(TierBonusText(grade, ParameterID::tier_attack),
                  Format("+{0:0.##}%", (ability.core_attack_multiple() - attack) * 100))
            << grade;
        EXPECT_EQ(TierBonusText(grade, ParameterID::tier_hp),
                  Format("+{0:0.##}%", (ability.core_hp_multiple() - hp) * 100))
            << grade;
    }
}

TEST_F(TierTest, AbilitiesRiseToTheirCapsAndChargeTheCostOfTheNextLevel) {
    Prepare(0, 0, 1e9);
    TierupAbilityItem& ability = *user().tier_ability.begin();
    // Prepare has already spread levels over the abilities, so the level is fixed here to make the
    // cost row known.
    ability.set_level(4);
    const double price =
        ChartAssistant::main().tierup_ct.At(5).Factor(1).value_or(1) * ability.design().max_goods_count;
    EXPECT_EQ(TierAbilityPrice(ability).amount, price) << "from 4 to 5 takes the cost row of level 5";
    EXPECT_TRUE(RaiseTierAbility(ability.id));
    EXPECT_EQ(ability.level(), 5);
    EXPECT_EQ(user()[ItemID::feather], 1e9 - price);

    // The grade's cap, and then the ability's own below a higher cap: both keep the feathers.
    ability.set_level(user().tier().limit_ability_level());
    double feathers = user()[ItemID::feather];
    EXPECT_FALSE(RaiseTierAbility(ability.id));
    EXPECT_EQ(user()[ItemID::feather], feathers);
    // A higher grade lifts the grade's cap out of the way, so the ability's own maximum is what
    // stops the next raise.
    user().tier().set_grade(TierupItem::max_grade() - 1);
    ability.set_level(ability.design().max_level);
    // Guards the premise of this half: the ability's maximum must not exceed the grade's cap. The
    // + 1 turns the strict comparison into "at most".
    ASSERT_LT(ability.level(), user().tier().limit_ability_level() + 1);
    feathers = user()[ItemID::feather];
    EXPECT_FALSE(RaiseTierAbility(ability.id));
    EXPECT_EQ(user()[ItemID::feather], feathers);
    EXPECT_EQ(ability.level(), ability.design().max_level);
}

TEST_F(TierTest, TooFewFeathersAreTold) {
    Prepare(0, 0, 0);
    const TierupAbilityItem& ability = *user().tier_ability.begin();
    // The starting level comes from the chart through Prepare, so it is remembered instead of
    // being assumed.
    const int level = ability.level();
    EXPECT_FALSE(RaiseTierAbility(ability.id));
    EXPECT_TRUE(Opened<NotEnoughPage>());
    EXPECT_EQ(ability.level(), level);
}

}  // namespace
}  // namespace ember
