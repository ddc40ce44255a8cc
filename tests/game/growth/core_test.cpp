/*
 * Checks how the core grows: level-ups and limit breaks take turns, and one of the two is on offer
 * until the last level. The tests find their levels in the charts rather than fix them, then
 * Prepare sets levels and coins, saves them and refreshes the abilities. From there a test buys
 * through BuyCoreStep or opens the tab and taps. The same step is thus checked as a rule, as a
 * price and as what the page shows.
 */
#include "engine/canvas/widgets.h"
#include "game/core/localization_assistant.h"
#include "game/core/util/coin_converter.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/content_id.h"
#include "game/growth/core/core_steps.h"
#include "game/growth/entry.h"
#include "game/growth/upgrade_page.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/not_enough_page.h"
#include "game/server/current_user.h"
#include "game/server/save.h"
#include "game/ui/widgets/item_counter.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

class CoreTest : public PlayerTest {
protected:
    static CurrentUser& user() { return CurrentUser::main(); }
    static const Charts& charts() { return ChartAssistant::main(); }

    // A core level whose next level needs a limit break, and the break that it needs.
    static int LevelBeforeABreak() {
        // The limit stands in the row of the level to be reached, so the level before it is one
        // less: a limit in row 11 gives 10. Row 0 is passed over, because there is no level before
        // it.
        for (const CharacterUpgradeDesign& row : charts().character_upgrade) {
            if (row.id > 0 && row.link_maxup_level > 0) return row.id - 1;
        }
        // Marks the test as failed without leaving the function, which still has to return a
        // level.
        ADD_FAILURE() << "no core level needs a limit break";
        return 0;
    }

    // The abilities are refreshed after the levels are set, because the tests compare attack and
    // health with what these levels give.
    void Prepare(int level, int maxup, double coins_01, double coins_02) {
        user().set_core_level(level);
        user().set_core_maxup_level(maxup);
        user().Set(ItemID::special_dungeon_01, coins_01);
        user().Set(ItemID::special_dungeon_02, coins_02);
        Save({PlayerTable::user_inventory, PlayerTable::user_profile});
        AbilityAssistant::main().Refresh();
        Skip(0.5);
    }

    void OpenCoreTab() {
        // The stage is raised to the value in the lock's row, then the unlock is announced, and
        // only then is the page opened; a tab still locked cannot be chosen.
        CurrentUser::main().set_stage(static_cast<int>(charts().content_lock.At(ContentID::core).lock_value));
        Project::main().on_content_unlock.Raise(0);
        OpenUpgradePage();
        ChooseUpgradeTab(UpgradeTab::core);
        Skip(0.5);
    }

    static std::string TextOf(const Page* page, const char* name) {
        return page->object().Find(name)->Get<Text>()->text();
    }
    // Tells whether the named object is switched on. The upgrade page must be open.
    static bool Shown(const char* name) { return Opened<UpgradePage>()->object().Find(name)->active(); }
};

TEST_F(CoreTest, LevelsAndLimitBreaksComeInTurn) {
    const int before = LevelBeforeABreak();
    const int needed = charts().character_upgrade.At(before + 1).link_maxup_level;
    // One break short of what the next level needs, with far more coins than any price here, so
    // that the turn order alone decides.
    Prepare(before, needed - 1, 1e30, 1e30);
    EXPECT_EQ(OfferedCoreStep(), CoreStep::maxup);
    EXPECT_FALSE(BuyCoreStep(CoreStep::levelup)) << "only the step on offer is sold";
    EXPECT_EQ(user().core_level(), before);

    ASSERT_TRUE(BuyCoreStep(CoreStep::maxup));
    EXPECT_EQ(user().core_maxup_level(), needed);
    // The break has met the need of the next row, so the offer turns back to a level-up.
    EXPECT_EQ(OfferedCoreStep(), CoreStep::levelup);
    ASSERT_TRUE(BuyCoreStep(CoreStep::levelup));
    EXPECT_EQ(user().core_level(), before + 1);
}

TEST_F(CoreTest, ExactlyThePriceIsEnoughAndOneLessChangesNothing) {
    Prepare(0, 0, 0, 0);
    ASSERT_EQ(OfferedCoreStep(), CoreStep::levelup);
    // The price of a step stands in the row of the present level, while the limit it needs stands
    // in the row of the next: going from 0 to 1 is paid by row 0.
    const double price = charts().character_upgrade.At(0).special_coin_01;
    user().Set(ItemID::special_dungeon_01, price - 1);
    EXPECT_FALSE(BuyCoreStep(CoreStep::levelup));
    EXPECT_EQ(user().core_level(), 0);
    EXPECT_EQ(user()[ItemID::special_dungeon_01], price - 1);
    ASSERT_TRUE(Opened<NotEnoughPage>());
    EXPECT_EQ(TextOf(Opened<NotEnoughPage>(), "txt_title"), Phrase("weapon/movepopup04/title"));
    // The shortage page is closed so that the next purchase starts with no page open.
    UIAssistant::main().CloseAll();

    // The balance becomes price - 1 + 1, exactly the price, and the purchase must leave 0.
    user().Add(ItemID::special_dungeon_01, 1);
    EXPECT_TRUE(BuyCoreStep(CoreStep::levelup));
    EXPECT_EQ(user().core_level(), 1);
    EXPECT_EQ(user()[ItemID::special_dungeon_01], 0);
}

// Enough of the first coin but not of the second: the second's shortage is told, and nothing is spent.
TEST_F(CoreTest, ALimitBreakShortOfTheSecondCoinSpendsNothing) {
    const int before = LevelBeforeABreak();
    // One below the need of the next level. It is also the row that holds the price of the break,
    // since a break is priced by the breaks already made.
    const int maxup = charts().character_upgrade.At(before + 1).link_maxup_level - 1;
    const CharacterMaxUpDesign& row = charts().character_maxup.At(maxup);
    Prepare(before, maxup, row.special_coin_01, row.special_coin_02 - 1);
    OpenCoreTab();
    EXPECT_TRUE(Shown("btn_maxup"));
    EXPECT_FALSE(Shown("btn_levelup"));
    // The button for the break is shown though it cannot be paid; the dot is what tells that a
    // step can be bought.
    EXPECT_FALSE(Shown("dot_core"));

    Tap(Opened<UpgradePage>(), "btn_maxup");
    EXPECT_EQ(user().core_maxup_level(), maxup);
    EXPECT_EQ(user()[ItemID::special_dungeon_01], row.special_coin_01);
    ASSERT_TRUE(Opened<NotEnoughPage>());
    // Each coin has its own title for the shortage: this one belongs to the second coin, and the
    // one two tests use for the first ends in 04.
    EXPECT_EQ(TextOf(Opened<NotEnoughPage>(), "txt_title"), Phrase("weapon/movepopup05/title"));
}

TEST_F(CoreTest, TheTabShowsTheStepAndItsGainAndEndsAtTheLastLevel) {
    const int last = CoreMaxLevel();
    const double price = charts().character_upgrade.At(last - 1).special_coin_01;
    // The breaks are set to what the last level needs, so a level-up is on offer. It is paid in
    // the first coin alone, so the second may be 0.
    Prepare(last - 1, charts().character_upgrade.At(last).link_maxup_level, price, 0);
    OpenCoreTab();
    const UpgradePage* page = Opened<UpgradePage>();
    EXPECT_TRUE(Shown("btn_levelup"));
    EXPECT_TRUE(Shown("dot_core"));
    // The growth and the present attack are both read before the tap; afterwards they would
    // describe the level already bought.
    const CoreGrowth after = CoreGrowthAfter(CoreStep::levelup);
    const double attack = AbilityAssistant::main().GetDefaultAttack(user().total_rir_level());
    EXPECT_GT(after.attack, attack);
    EXPECT_EQ(TextOf(page, "btn_levelup/txt_attack"), "+" + CoinConverter::Convert(after.attack - attack));

    Tap(page, "btn_levelup");
    EXPECT_EQ(user().core_level(), last);
    EXPECT_EQ(TextOf(page, "txt_core_count"), Format("{0}/{0}", last));
    EXPECT_EQ(TextOf(page, "txt_next_level"), Format("+{0}", last));
    EXPECT_FALSE(Shown("core_level"));
    EXPECT_TRUE(Shown("core_max"));
    EXPECT_FALSE(Shown("dot_core"));
    EXPECT_FALSE(BuyCoreStep(CoreStep::levelup));
    // At the last level neither kind of step is sold, whichever one is asked for.
    EXPECT_FALSE(BuyCoreStep(CoreStep::maxup));
}

// What the offered button says a step gives is what the hero has after it.
TEST_F(CoreTest, TheGainShownIsTheGainMade) {
    const int before_break = LevelBeforeABreak();
    const int needed = charts().character_upgrade.At(before_break + 1).link_maxup_level;
    struct Case {
        int level, maxup;
        CoreStep step;
    };
    // One case for each kind of step: the first level-up, and a break where the next level needs
    // one.
    for (const Case c : {Case{0, 0, CoreStep::levelup}, Case{before_break, needed - 1, CoreStep::maxup}}) {
        Prepare(c.level, c.maxup, 1e300, 1e300);
        ASSERT_EQ(OfferedCoreStep(), c.step) << c.level;
        // Taken before the purchase, as the forecast that the refreshed abilities are then held
        // against.
        const CoreGrowth shown = CoreGrowthAfter(c.step);
        ASSERT_TRUE(BuyCoreStep(c.step));
        const AbilityAssistant& ability = AbilityAssistant::main();
        // Compared as a ratio, so the tolerance of one in a million is the same for small and for
        // huge values.
        EXPECT_NEAR(shown.attack / ability.GetDefaultAttack(user().total_rir_level()), 1, 1e-6) << c.level;
        EXPECT_NEAR(shown.hp / ability.max_hp, 1, 1e-6) << c.level;
    }
}

TEST_F(CoreTest, ALockedCoreTabCannotBeChosen) {
    // The stage is left as it is, unlike in OpenCoreTab, so the lock still holds when the tab is
    // asked for.
    Prepare(0, 0, 0, 0);
    OpenUpgradePage();
    ChooseUpgradeTab(UpgradeTab::core);
    EXPECT_FALSE(Opened<UpgradePage>()->Showing(UpgradeTab::core));
    EXPECT_TRUE(Shown("lock_core"));
}

}  // namespace
}  // namespace ember
