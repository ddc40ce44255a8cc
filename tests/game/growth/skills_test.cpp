/*
 * Checks learning and levelling skills, both through the step functions and through the cells of
 * the upgrade page's skill tab. A skill's level and its is_opened flag live on the shared
 * SkillItem, while the cell plays the fold and unfold that lead to that flag. Tests therefore set
 * the item first, open the tab, act on the cell and then compare the two. Several of them depend
 * on time, because a tap, a redraw or a reuse of the cell means something different while the
 * group is still moving.
 */
#include "engine/canvas/widgets.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/content_id.h"
#include "game/growth/entry.h"
#include "game/growth/skills/skill_cell.h"
#include "game/growth/skills/skill_steps.h"
#include "game/growth/upgrade_page.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/not_enough_page.h"
#include "game/items/skill_item.h"
#include "game/server/current_user.h"
#include "game/server/save.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

class SkillTest : public PlayerTest {
protected:
    static CurrentUser& user() { return CurrentUser::main(); }
    static SkillItem& skill(SkillID id) { return user()[id]; }

    // Sets only the currency for skills. Levels are left alone, so a test may set them before or
    // after, and the refresh takes in those set before.
    void Prepare(double coins) {
        user().Set(ItemID::special_dungeon_01, coins);
        Save(PlayerTable::user_inventory);
        AbilityAssistant::main().Refresh();
        Skip(0.5);
    }

    // Reaches the stage of the skill lock before choosing the tab, then waits for the cells to be
    // there.
    void OpenSkillTab() {
        const auto& locks = ChartAssistant::main().content_lock;
        user().set_stage(static_cast<int>(locks.At(ContentID::skill).lock_value));
        Project::main().on_content_unlock.Raise(0);
        OpenUpgradePage();
        ChooseUpgradeTab(UpgradeTab::skill);
        Skip(0.5);
    }

    // The cell that shows the skill, which is in view.
    static SkillCell& CellOf(SkillID id) {
        // Does not scroll, unlike a lookup that first jumps to a row, so a skill outside the cells
        // now built ends in the exception.
        for (SkillCell* cell : Opened<UpgradePage>()->object().GetAllInChildren<SkillCell>()) {
            if (cell->item() == id) return *cell;
        }
        throw std::logic_error("the skill is not in view");
    }
    static Object& Group(SkillID id) { return *CellOf(id).object().Find("button_parent"); }
    static void Click(SkillID id, const char* button) {
        CellOf(id).object().Find(button)->Get<Button>()->Click();
    }
};

TEST_F(SkillTest, ALockedSkillIsLearntOnlyOnceItsConditionHoldsAndForExactlyItsPrice) {
    constexpr SkillID kId = SkillID::skill_time;
    const SkillDesign& row = skill(kId).skill_design();
    ASSERT_EQ(row.lock_type, 1) << "a skill locked by the hero's level";
    const double price = skill(kId).GetPrice(0, 1);
    Prepare(price);
    // The coins suffice and the level is one too low, so the refusal comes from the condition. The
    // next attempt reverses this, with the level reached and one coin missing.
    user().set_rir_level(row.lock_value - 1);
    EXPECT_FALSE(UnlockSkill(kId));

    user().set_rir_level(row.lock_value);
    user().Set(ItemID::special_dungeon_01, price - 1);
    EXPECT_FALSE(UnlockSkill(kId));
    EXPECT_EQ(skill(kId).level(), 0);
    ASSERT_TRUE(Opened<NotEnoughPage>());
    UIAssistant::main().CloseAll();

    user().Add(ItemID::special_dungeon_01, 1);
    EXPECT_TRUE(UnlockSkill(kId));
    EXPECT_EQ(skill(kId).level(), 1);
    EXPECT_EQ(user()[ItemID::special_dungeon_01], 0);
    Skip(2);
    EXPECT_EQ(Stored(PlayerTable::user_skill, "skill_time"), "1");
    EXPECT_EQ(Stored(PlayerTable::user_inventory, "i_201"), "0");
}

TEST_F(SkillTest, AStepIsHeldToTheLastLevelAndPricedForWhatItGives) {
    constexpr SkillID kId = SkillID::skill_damage;
    const int last = skill(kId).skill_design().max_level;
    // Three levels remain, so a step of 100 must be cut to 3 and cost only those 3. Holding
    // exactly that price shows that the purchase charges the same shortened step as the quote.
    skill(kId).set_level(last - 3);
    const double price = skill(kId).GetPrice(last - 3, last);
    EXPECT_EQ(SkillLevelsPrice(kId, 100).amount, price);
    Prepare(price);
    EXPECT_TRUE(BuySkillLevels(kId, 100));
    EXPECT_EQ(skill(kId).level(), last);
    EXPECT_EQ(user()[ItemID::special_dungeon_01], 0);
    EXPECT_FALSE(BuySkillLevels(kId, 1)) << "nothing beyond the last level";
}

TEST_F(SkillTest, TheFirstTapUnfoldsAndTheNextBuysAndASwitchOfTabFoldsEverything) {
    constexpr SkillID kId = SkillID::skill_damage;
    ASSERT_EQ(skill(kId).skill_design().lock_type, 0) << "a skill without a lock";
    Prepare(1e30);
    OpenSkillTab();
    EXPECT_FALSE(CellOf(kId).object().Find("btn_purchase")->active());

    Click(kId, "btn_up_1");
    EXPECT_EQ(skill(kId).level(), 0) << "the first tap only unfolds";
    // Sent with no time in between, while the group is still unfolding. It must not count as the
    // tap that buys.
    Click(kId, "btn_up_1");
    EXPECT_EQ(skill(kId).level(), 0) << "a tap while it unfolds is ignored";
    // Lets the unfold finish, since is_opened turns true only at its end and the next tap buys
    // only then.
    Skip(0.5);
    EXPECT_TRUE(skill(kId).is_opened);
    Click(kId, "btn_up_10");
    EXPECT_EQ(skill(kId).level(), 10);
    Skip(2);
    EXPECT_EQ(Stored(PlayerTable::user_skill, "skill_damage"), "10");

    ChooseUpgradeTab(UpgradeTab::levelup);
    // Read from the item and not from a cell, as the skill tab is no longer the one shown.
    EXPECT_FALSE(skill(kId).is_opened);
    ChooseUpgradeTab(UpgradeTab::skill);
    Skip(0.1);
    EXPECT_FALSE(Group(kId).active());
}

// Redraws come at any time (a save, the page's expand): one that lands while the group unfolds lets it
// finish, and so does one during a fold.
TEST_F(SkillTest, ARedrawDuringAnUnfoldOrAFoldLetsItFinish) {
    constexpr SkillID kId = SkillID::skill_damage;
    Prepare(1e30);
    skill(kId).set_level(1);
    OpenSkillTab();
    Click(kId, "btn_up_1");
    // Short enough to stop in the middle of the movement, which the next assertion confirms.
    // Without that check the redraw could land on a finished unfold and prove nothing.
    Wait(0.1);
    ASSERT_TRUE(CellOf(kId).steps().moving());
    CellOf(kId).Redraw();
    Wait(0.3);
    EXPECT_TRUE(skill(kId).is_opened);
    EXPECT_TRUE(Group(kId).active());
    EXPECT_EQ(Group(kId).scale.x, 1);
    EXPECT_EQ(skill(kId).level(), 1) << "the unfold bought nothing";

    // Starts the fold from outside the cell. The redraw that follows finds is_opened and the
    // moving group at odds, and must not snap the group back open.
    UIAssistant::main().onfold.Raise();
    Wait(0.05);
    ASSERT_TRUE(CellOf(kId).steps().moving());
    CellOf(kId).Redraw();
    Wait(0.3);
    EXPECT_FALSE(skill(kId).is_opened);
    EXPECT_FALSE(Group(kId).active());
}

// A locked skill's price is white while it can be learnt, whatever the player holds, and red while it cannot.
TEST_F(SkillTest, ALockedSkillsPriceIsColouredByWhetherItCanBeLearnt) {
    constexpr SkillID kId = SkillID::skill_time;
    const SkillDesign& row = skill(kId).skill_design();
    ASSERT_EQ(row.lock_type, 1);
    const double price = skill(kId).GetPrice(0, 1);
    struct Case {
        bool condition;
        bool affordable;
        Color color;
    };
    // The second and third cases decide it. A met condition without the coins stays white, and an
    // unmet one with enough coins is still red, so the colour follows the condition alone.
    for (const Case test : {Case{true, true, Color{1, 1, 1, 1}},
                            {true, false, Color{1, 1, 1, 1}},
                            {false, true, Color{1, 0, 0, 1}},
                            {false, false, Color{1, 0, 0, 1}}}) {
        // The level is set ahead of Prepare, so the refresh and the newly opened tab already see
        // it.
        user().set_rir_level(test.condition ? row.lock_value : row.lock_value - 1);
        Prepare(test.affordable ? price : price - 1);
        OpenSkillTab();
        const Object& purchase = *CellOf(kId).object().Find("btn_purchase");
        EXPECT_EQ(purchase.Get<Button>()->interactable(), test.condition);
        EXPECT_EQ(purchase.Find("txt_price")->Get<Text>()->color, test.color)
            << test.condition << test.affordable;
        // Closes the page so that the next case draws its price afresh.
        UIAssistant::main().CloseAll();
        Skip(0.5);
    }
}

// Cells are reused: a cell that was unfolding for one skill and is given another shows the other's state.
TEST_F(SkillTest, AReusedCellShowsTheFoldOfTheSkillItShows) {
    Prepare(1e30);
    skill(SkillID::skill_damage).set_level(1);
    OpenSkillTab();
    SkillCell& cell = CellOf(SkillID::skill_damage);
    // The second skill is already open when the cell takes it over, so the cell must show a full
    // group although its own unfold for the first skill was cut short.
    skill(SkillID::skill_time).set_level(1);
    skill(SkillID::skill_time).is_opened = true;
    Click(SkillID::skill_damage, "btn_up_1");  // unfolding under way
    cell.Show(SkillID::skill_time, 1);
    Skip(0.5);
    EXPECT_TRUE(cell.object().Find("button_parent")->active());
    EXPECT_EQ(cell.object().Find("button_parent")->scale.x, 1);
    EXPECT_FALSE(skill(SkillID::skill_damage).is_opened) << "the cut-short unfold left its skill folded";

    // Checked without letting time pass: showing a folded skill puts the group at scale 0 at once
    // instead of playing a fold.
    cell.Show(SkillID::skill_damage, 0);
    EXPECT_FALSE(cell.object().Find("button_parent")->active());
    EXPECT_EQ(cell.object().Find("button_parent")->scale.x, 0);
}

// The fight gains a skill's bonus only while the skill runs, and from its first level on.
TEST_F(SkillTest, ALearntSkillPaysOnlyWhileItRuns) {
    AbilityAssistant& ability = AbilityAssistant::main();
    ability.is_skill_cooltime = false;
    // Measured before any level is bought and with the flag false, so the later gain can only come
    // from the learnt level.
    const double without = ability.AttackPower();
    Prepare(1e30);
    ASSERT_TRUE(BuySkillLevels(SkillID::skill_damage, 1));
    EXPECT_FALSE(ability.is_lock_skill());
    EXPECT_GT(ability.AttackPower(), without);
    // The bonus counts while this flag is false. Setting it must bring the power back to exactly
    // the value without the skill.
    ability.is_skill_cooltime = true;
    EXPECT_EQ(ability.AttackPower(), without);
    // Put back because AbilityAssistant is a shared instance and the flag would otherwise outlast
    // the test's checks.
    ability.is_skill_cooltime = false;
}

}  // namespace
}  // namespace ember
