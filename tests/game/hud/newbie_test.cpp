/*
 * Runs the beginner missions from the HUD's tracker, on short chains of steps that each test
 * writes as chart rows. A test replaces the chart, starts the chain at step 1, opens the HUD and
 * reports progress through QuestAssistant; a tap on the tracker then either claims the reward or
 * follows the step's hint. A claim shows a reward pop-up, and the tracker stays busy until that is
 * closed and the panel is back. Results are checked in three places: the tracker's objects, the
 * user's goods and the text stored by the test service.
 */
#include <gtest/gtest.h>

#include <functional>

#include "base/format.h"
#include "engine/canvas/widgets.h"
#include "game/core/localization_assistant.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/buff_id.h"
#include "game/equipment/detail/weapon_upgrade_page.h"
#include "game/equipment/inventory/inventory_page.h"
#include "game/equipment/list/equipment_page.h"
#include "game/equipment/mastery/proficiency_page.h"
#include "game/gacha/gacha_page.h"
#include "game/growth/costumes/costume_descript_page.h"
#include "game/growth/entry.h"
#include "game/growth/tier/tier_page.h"
#include "game/growth/tier/tier_upgrade_page.h"
#include "game/growth/upgrade_page.h"
#include "game/growth/workouts/workout_page.h"
#include "game/hud/hud.h"
#include "game/hud/menus/main_menu.h"
#include "game/hud/newbie/newbie_indicator.h"
#include "game/items/buff_schedule.h"
#include "game/items/costume_item.h"
#include "game/items/economy/display_reward_page.h"
#include "game/items/newbie_item.h"
#include "game/items/quest_assistant.h"
#include "game/items/weapon_item.h"
#include "game/modes/brother_dungeon/brother_dungeon_pages.h"
#include "game/modes/defence/defence_pages.h"
#include "game/modes/huge_boss/huge_boss_pages.h"
#include "game/server/current_user.h"
#include "tests/game/support/test_charts.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

// Rows follow this order. "1,1,0,2,1,1,100,Defeat # monsters" is step 1 of type 1 (killing
// monsters), without a link, needed twice, and pays 100 of goods item 1, which is cash. Reward
// type 3 is a weapon, 4 a buff and 5 a costume, with reward_value as the id.
constexpr const char* kColumns =
    "newbie_id,newbie_type,link_id,need_count,reward_type,reward_value,count,English\n";
// The same weapon id is written out as 1111 in the rows below, so both must change together.
constexpr int kSword = 1111;

class NewbieTest : public PlayerTest {
protected:
    NewbieTest() {
        // Everything is open, so that every hint finds its tab.
        user().set_real_stage(400);
        StageSettingDesign::selected = &ChartAssistant::main().stage_setting.front();
    }

    static CurrentUser& user() { return CurrentUser::main(); }
    static NewbieItem& chain() { return user().newbie_item(); }

    // Starts the chain again on these steps.
    static void Chain(const std::string& rows) {
        // The rows go in first, so that the step starts on them and not on the chart that was
        // there before.
        ReplaceChart("newbie", std::string(kColumns) + rows);
        chain().StartStep(1);
    }

    void OpenHud() {
        OpenPage<Hud>(SafeAreaType::hud_safe_area);
        OpenPage<MainMenu>(SafeAreaType::middle_safe_area);
        Wait(0.5);
    }

    static Object* Part(std::string_view path) {
        return Opened<Hud>()->object().Find(Format("newbie_indicator/{0}", path));
    }
    static NewbieIndicator& tracker() {
        return *Opened<Hud>()->object().Find("newbie_indicator")->Get<NewbieIndicator>();
    }
    static bool TrackerShown() { return Opened<Hud>()->object().Find("newbie_indicator")->active(); }
    static std::string StepText() { return Part("quest/txt_descript")->Get<Text>()->text(); }
    // Presses the button directly, then gives the tracker and any page it opens half a second to
    // settle.
    void Click(std::string_view button) {
        Part(button)->Get<Button>()->Click();
        Wait(0.5);
    }
    // Takes the reward pop-up away and waits for the panel to be back.
    void CloseReward() {
        ASSERT_TRUE(Opened<DisplayRewardPage>());
        Opened<DisplayRewardPage>()->Close();
        // Closing the pop-up does not end the claim at once, and a tap made while it is still
        // running is ignored. Tests that tap again must therefore wait for this.
        ASSERT_TRUE(WaitUntil([] { return !tracker().rewarding(); }));
    }
    // The stored text is the step's id and its count inside quotes, so "2,1" means step 2 with a
    // count of 1.
    std::string Stored() { return TestService::Stored(PlayerTable::user_quest, "newbie"); }
};

TEST_F(NewbieTest, ClaimsPayEachStepOnceAndTheLastHidesTheTracker) {
    // Goods, then a weapon for a step that the hero's level meets at once.
    Chain(
        "1,1,0,2,1,1,100,Defeat # monsters\n"
        "2,2,0,1,3,1111,1,Reach hero level 1\n");
    OpenHud();
    ASSERT_TRUE(TrackerShown());
    EXPECT_EQ(StepText(), "Defeat # monsters(0/2)");
    EXPECT_FALSE(Part("reward/complete")->active());
    EXPECT_EQ(Part("reward/txt_count")->Get<Text>()->text(), "x100");

    // A tap on a step that is not done and has no hint does nothing.
    Click("quest/btn_self");
    EXPECT_FALSE(Opened<DisplayRewardPage>());

    // Five kills are reported against a need of two, to show that the text stops at 2/2.
    QuestAssistant::Refresh(5, NewbieType::kill_monster);
    EXPECT_EQ(StepText(), "Defeat # monsters(2/2)") << "the count is shown no higher than the need";
    EXPECT_TRUE(Part("reward/complete")->active());

    const double cash = user()[ItemID::cash];
    Click("quest/btn_self");
    // Comes while the first tap's claim is still open. The cash check below would show 200 more if
    // both taps paid.
    Click("quest/btn_self");
    EXPECT_EQ(user()[ItemID::cash], cash + 100) << "a second tap during the claim is ignored";
    ASSERT_TRUE(WaitUntil([&] { return Stored() == R"("2,1")"; }));
    CloseReward();
    EXPECT_EQ(tracker().quest_state(), NewbieIndicator::QuestState::complete)
        << "the new step is done at once";
    EXPECT_EQ(tracker().fold_state(), NewbieIndicator::UIState::unfold);

    const double swords = user()[kSword].real_count();
    Click("quest/btn_self");
    EXPECT_EQ(user()[kSword].real_count(), swords + 1);
    CloseReward();
    EXPECT_FALSE(TrackerShown());
    // Step 3 has no row. An id past the last step is how a finished chain is stored, and the
    // tracker hides on it.
    ASSERT_TRUE(WaitUntil([&] { return Stored() == R"("3,0")"; }));

    // Opens the HUD afresh, so the tracker has to decide again from the chain whether to show
    // itself.
    UIAssistant::main().CloseAll();
    Wait(0.5);
    OpenHud();
    EXPECT_FALSE(TrackerShown()) << "it does not come back";
}

TEST_F(NewbieTest, AClaimWhileFoldedEndsFoldedAndATapOnTheRewardUnfolds) {
    // The second step needs five kills and gets none, so after the first claim there is nothing to
    // pay and a tap on the reward can be tested for unfolding alone.
    Chain(
        "1,1,0,1,1,1,100,Defeat a monster\n"
        "2,1,0,5,1,1,100,Defeat # monsters\n");
    OpenHud();
    Click("quest/btn_fold_missions");
    EXPECT_EQ(tracker().fold_state(), NewbieIndicator::UIState::fold);

    QuestAssistant::Refresh(1, NewbieType::kill_monster);
    // The reward button has two uses while the panel is folded: on a finished step it claims, as
    // here, and on an unfinished one it unfolds, as in the tap further down.
    Click("reward/btn_self");
    CloseReward();
    EXPECT_EQ(chain().id(), 2);
    EXPECT_EQ(tracker().fold_state(), NewbieIndicator::UIState::fold);

    Click("reward/btn_self");
    EXPECT_EQ(tracker().fold_state(), NewbieIndicator::UIState::unfold);
    EXPECT_FALSE(Opened<DisplayRewardPage>());
}

TEST_F(NewbieTest, ACostumeRewardLevelsTheCostumeUpOwnedOrNotUpToItsLastLevel) {
    // Costume 1 is owned at level 1 from the start; costume 2 is not.
    Chain(
        "1,1,0,1,5,1,2,Defeat a monster\n"
        "2,1,0,1,5,2,1,Defeat a monster\n"
        "3,1,0,1,5,1,1000,Defeat a monster\n");
    OpenHud();
    // One kill finishes each of the three steps, so every call claims exactly the current one and
    // leaves the next ready.
    const auto claim = [&] {
        QuestAssistant::Refresh(1, NewbieType::kill_monster);
        Click("quest/btn_self");
        CloseReward();
    };
    ASSERT_EQ(user()[CostumeID{1}].level(), 1);
    // The reward's count is added to the level: costume 1 goes from 1 to 1 + 2 = 3.
    claim();
    EXPECT_EQ(user()[CostumeID{1}].level(), 3);
    ASSERT_TRUE(WaitUntil([&] { return Stored() == R"("2,0")"; }));
    EXPECT_EQ(TestService::Stored(PlayerTable::user_costume, "cs_01"), "3") << "saved with the step";

    // Costume 2 is not owned yet, so its one level makes it owned at level 1.
    claim();
    EXPECT_EQ(user()[CostumeID{2}].level(), 1);
    // A thousand levels on top of 3 would pass the end of the chart, so the level stops at
    // max_level and the rest is dropped.
    claim();
    const int last = ChartAssistant::main().costume.At(1).max_level;
    EXPECT_EQ(user()[CostumeID{1}].level(), last);
    ASSERT_TRUE(WaitUntil([&] { return Stored() == R"("4,0")"; }));
    EXPECT_EQ(TestService::Stored(PlayerTable::user_costume, "cs_01"), ToText(last));
    EXPECT_EQ(TestService::Stored(PlayerTable::user_costume, "cs_02"), "1");
}

TEST_F(NewbieTest, ARewardOfAnotherKindIsLoggedAndNeitherPaidNorShown) {
    // A buff is no reward of a beginner step.
    Chain("1,1,0,1,4,1,1,Defeat a monster\n");
    OpenHud();
    QuestAssistant::Refresh(1, NewbieType::kill_monster);
    // A copy of all amounts, so that a payment into any of them would be noticed, not just into
    // cash.
    const auto before = user().amounts();
    Click("quest/btn_self");
    EXPECT_FALSE(Opened<DisplayRewardPage>());
    EXPECT_EQ(user().amounts(), before);
    EXPECT_EQ(chain().id(), 1);
    EXPECT_FALSE(tracker().rewarding());
    // The refused claim must also release the panel, or the player could not tap the tracker
    // again.
    EXPECT_TRUE(Part("quest")->Get<CanvasGroup>()->interactable);
}

TEST_F(NewbieTest, TheLastClaimLostOnTheWayIsSavedOnceWithItsStep) {
    Chain("1,1,0,1,1,1,100,Defeat a monster\n");
    OpenHud();
    QuestAssistant::Refresh(1, NewbieType::kill_monster);
    const double cash = user()[ItemID::cash];
    // Set up just before the tap, so that the request lost is the one that carries the claim.
    line().Inject(Fault::drop_request, 0, 1);
    Click("quest/btn_self");
    CloseReward();
    EXPECT_TRUE(chain().complete());

    // The periodic save leaves a finished chain out; the claim's own transaction is resent.
    ASSERT_TRUE(WaitUntil([&] { return Stored() == R"("2,0")"; }));
    // The game's own chain goes on, where this one has ended.
    Restart();
    EXPECT_EQ(chain().id(), 2);
    // Checked after the restart, from what was saved. A resend that was applied twice would give
    // 200 more.
    EXPECT_EQ(user()[ItemID::cash], cash + 100);
}

TEST_F(NewbieTest, EachHintOpensWhereItsStepIsDone) {
    // The steps linked to the sword lead to that weapon's own page, so one is owned beforehand.
    user()[kSword].set_real_count(1);
    // Being on the right page is not enough: several hints share one page and differ by the tab,
    // so these helpers check both.
    const auto upgrade_on = [](UpgradeTab tab) {
        const UpgradePage* page = Opened<UpgradePage>();
        return page && page->Showing(tab);
    };
    const auto sword_on = [](DetailTab tab) {
        const WeaponUpgradePage* page = Opened<WeaponUpgradePage>();
        return page && page->shown_tab() == tab;
    };
    const auto tier_on = [](int tab) {
        const TierPage* page = Opened<TierPage>();
        return page && page->object().Find("tabs")->Get<TabStrip>()->current() == tab;
    };
    struct Case {
        NewbieType type;
        int link_id;
        // A std::function because some of the checks capture the helpers above and others capture
        // nothing, so their types differ.
        std::function<bool()> arrived;
    };
    using enum NewbieType;
    for (const Case& step : {
             Case{rir_level_up, 0, [&] { return upgrade_on(UpgradeTab::levelup); }},
             {levelup_workout, 0, [] { return Opened<WorkoutPage>() != nullptr; }},
             {open_box, 0,
              [] {
                  const InventoryPage* page = Opened<InventoryPage>();
                  return page && page->category() == InventoryPage::Category::box;
              }},
             {gacha_weapon, 0, [] { return Opened<GachaPage>() != nullptr; }},
             {play_defence, 0, [] { return Opened<DefenceLevelSelectPage>() != nullptr; }},
             {defence_kill_count, 1, [] { return Opened<DefenceLevelSelectPage>() != nullptr; }},
             {brother_kill_count, 0, [] { return Opened<BrotherDungeonPage>() != nullptr; }},
             {proficiency_weapon, 0, [] { return Opened<ProficiencyPage>() != nullptr; }},
             {synthesis_weapon, kSword, [&] { return sword_on(DetailTab::weapon_conversion); }},
             {decompose_weapon, kSword, [&] { return sword_on(DetailTab::weapon_merge); }},
             {equip_weapon, kSword, [&] { return sword_on(DetailTab::weapon_ability); }},
             {specific_levelup_weapon, kSword, [&] { return sword_on(DetailTab::weapon_ability); }},
             {maxup_weapon, kSword, [&] { return sword_on(DetailTab::weapon_ability); }},
             {purchased_art, 0, [&] { return upgrade_on(UpgradeTab::art); }},
             {levelup_core, 0, [&] { return upgrade_on(UpgradeTab::core); }},
             {levelup_skill, 0, [&] { return upgrade_on(UpgradeTab::skill); }},
             {levelup_weapon, 0, [] { return Opened<EquipmentPage>() != nullptr; }},
             {levelup_costume, 1, [] { return Opened<CostumeDescriptPage>() != nullptr; }},
             {tierup, 0, [&] { return tier_on(0) && Opened<TierUpgradePage>() != nullptr; }},
             {attend_contest, 0, [&] { return tier_on(1); }},
             {complete_hugeboss, 0, [] { return Opened<HugeBossLevelSelectPage>() != nullptr; }},
         }) {
        // The need of 1000 keeps the step unfinished, since a tap on a finished step would claim
        // its reward instead of following the hint.
        Chain(Format("1,{0},{1},1000,1,1,100,Step\n", static_cast<int>(step.type), step.link_id));
        OpenHud();
        // Moves away from the tabs under test, so that a tab left open by the case before cannot
        // pass for an arrival.
        ChooseUpgradeTab(UpgradeTab::information);
        EXPECT_TRUE(Part("quest/short_cut")->active());
        Click("quest/btn_self");
        Wait(1);
        EXPECT_TRUE(step.arrived()) << NameOf(step.type);
        // Neighbouring cases can expect the same page, such as the three that end on
        // weapon_ability, so each has to start with everything closed.
        UIAssistant::main().CloseAll();
        Wait(0.5);
    }

    // Killing monsters has no place of its own.
    Chain("1,1,0,1000,1,1,100,Step\n");
    OpenHud();
    EXPECT_FALSE(Part("quest/short_cut")->active());
}

TEST_F(NewbieTest, TheBuffsHintMarksEveryBuffForAMomentAndLeavesOnlyThoseThatPlay) {
    Chain("1,12,0,1,1,1,100,Turn on a buff\n");
    OpenHud();
    const auto marked = [](std::string_view buff) {
        return Opened<Hud>()->object().Find(Format("buff_indicator/{0}/mark", buff))->active();
    };
    // Starts buff_01 alone. It belongs to the attack button, the one mark that must outlast the
    // hint.
    user()[BuffID::buff_01].set_elapsed_time(0);
    Click("quest/btn_self");
    for (const char* buff : {"btn_attack", "btn_speed", "btn_gold", "btn_core"})
        EXPECT_TRUE(marked(buff)) << buff;
    // Before this wait all four marks are lit by the hint; after it a mark means that the buff is
    // playing.
    Wait(2);
    EXPECT_TRUE(marked("btn_attack"));
    for (const char* buff : {"btn_speed", "btn_gold", "btn_core"}) EXPECT_FALSE(marked(buff)) << buff;
}

}  // namespace
}  // namespace ember
