/*
 * Runs the tutorial tours on a main screen and checks what each step lights, blocks, disables and
 * gives back. A test starts a tour through the same table of openers that the game uses, acts as
 * the player by setting toggles or clicking buttons, and waits until the tour points at its next
 * step. Steps count from zero. The helpers read the tour from the open tutorial page, so most of
 * them may be called only while one is open.
 */
#include "game/ui/tutorial/tutorial_page.h"

#include <gmock/gmock.h>

#include "engine/canvas/event_system.h"
#include "engine/render/camera.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/content_id.h"
#include "game/growth/workouts/workout_purchase.h"
#include "game/hud/entry.h"
#include "game/hud/hud.h"
#include "game/hud/menus/main_menu.h"
#include "game/items/skill_item.h"
#include "game/server/current_user.h"
#include "game/social/entry.h"
#include "game/ui/message/quit_message_page.h"
#include "game/ui/tutorial/tours.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

using Frame = TutorialPage::Frame;

// The tours on a main screen without a fight, where every content is open.
class Tours : public PlayerTest {
protected:
    // With no fight running, the stage setting has to be selected by hand. The two pages are
    // opened because tours light objects on them, and the half second lets them finish opening.
    Tours() {
        CurrentUser::main().set_stage(2000);
        StageSettingDesign::selected = &ChartAssistant::main().stage_setting.front();
        OpenPage<Hud>(SafeAreaType::hud_safe_area);
        OpenPage<MainMenu>(SafeAreaType::middle_safe_area);
        Wait(0.5);
    }

    // As the unlock queue opens it.
    TutorialPage* Start(ContentID content) {
        // The lookup throws for a content that has no tour. Opening alone is not enough: the light
        // exists only once the step points, so tests may read it after this returns.
        UIAssistant::main().tutorials.at(static_cast<int>(content))();
        EXPECT_TRUE(WaitUntil([] { return Pointing(); }));
        return Opened<TutorialPage>();
    }

    // Needs an open tour: the page is used unchecked, and the cast throws when its controller is
    // of another kind.
    static TourController& Tour() {
        return dynamic_cast<TourController&>(Opened<TutorialPage>()->controller());
    }
    static bool Pointing() {
        // The order guards the last call, which would use a null page if no tour were open.
        return Opened<TutorialPage>() && Opened<TutorialPage>()->state() == Page::State::Opened &&
               Tour().pointing();
    }
    // The name of what the step lights, or of what it lights beside that.
    static std::vector<std::string> Lit(Frame frame = Frame::main) {
        std::vector<std::string> names;
        for (const Ref<Object>& object : Opened<TutorialPage>()->Lit(frame)) names.push_back(object->name);
        return names;
    }
    // The player's action, and the next step.
    void Next() {
        // Raises the event that reports a finished action, without doing the action. The wait
        // cannot tell the old step from the next one, so a caller that needs a certain step or the
        // end waits for that itself.
        Project::on_complete_tutorial.Raise();
        EXPECT_TRUE(WaitUntil([] { return !Opened<TutorialPage>() || Pointing(); }));
    }
    // A failed assertion leaves only this helper, and the test goes on.
    static void Choose(Page* page, const std::string& toggle) {
        ASSERT_TRUE(page);
        page->object().Find(toggle)->Get<Toggle>()->SetOn(true);
    }
    // Works on closed pages too, since it takes the page from the cache. That lets a test check
    // controls after their page has gone.
    static bool Interactable(const std::string& page, const std::string& control) {
        return PageNamed(page)->object().Find(control)->Get<Control>()->interactable();
    }

    // What the skip button stands over: the lights, and the controls and title ribbons of the pages beneath.
    static std::vector<std::string> UnderSkip() {
        TutorialPage& tour = *Opened<TutorialPage>();
        // Everything is compared in world coordinates, because the skip button and the objects
        // beneath belong to different pages.
        const Rect skip = RectOf(*tour.object().Find("btn_skip")).WorldRect();
        std::vector<std::string> under;
        const auto over = [&](Object& object) {
            // Any overlap with an area counts, however small.
            return !skip.Intersection(RectOf(object).WorldRect()).empty();
        };
        for (const Frame frame : {Frame::main, Frame::sub}) {
            for (const Ref<Object>& lit : tour.Lit(frame)) {
                if (over(*lit)) under.push_back("light " + lit->name);
            }
        }
        // An inactive object, or one without a rectangle, ends the search for its whole branch. A
        // match does not, so a control inside another control is listed as well.
        const std::function<void(Object&)> visit = [&](Object& object) {
            if (!object.active() || !object.Get<RectTransform>()) return;
            if ((object.Get<Button>() || object.Get<Toggle>() || object.name == "ribbon") && over(object))
                under.push_back(object.Path());
            for (Object* child : object.children()) visit(*child);
        };
        // The tour's own page is left out, or the skip button would be found under itself. The
        // cache also holds pages that are closed, and these hide nothing.
        for (const auto& [name, page] : UIAssistant::main().pages()) {
            if (page && page.get() != &tour && page->IsOpen()) visit(page->object());
        }
        return under;
    }

    // What a finger at the middle of the object would touch first.
    static Object* TopHitOn(const Object& object) {
        // The centre goes from world to screen coordinates because the hit test takes a point on
        // the screen. The first hit is the topmost.
        const Camera* camera = Camera::Of(Layer::ui);
        const std::vector<Object*> hits =
            HitsAt(camera->WorldToScreen(RectOf(const_cast<Object&>(object)).WorldRect().centre()));
        return hits.empty() ? nullptr : hits.front();
    }
};

TEST_F(Tours, ATourLightsOnlyWhatItAsksForAndEndsOnTheLastAction) {
    Start(ContentID::workout);
    EXPECT_THAT(Lit(), testing::ElementsAre("tab_workout"));
    Object& tab = *Opened<MainMenu>()->object().Find("tab_workout");
    Object& other = *Opened<MainMenu>()->object().Find("tab_upgrade");
    // Both sides are tested: a touch reaches the lit tab itself, while one on the tab beside it
    // ends at the shade.
    EXPECT_EQ(TopHitOn(tab), &tab) << "the light lets touches through";
    EXPECT_EQ(TopHitOn(other)->name, "slab") << "and the shade swallows the rest";

    Choose(Opened<MainMenu>(), "tab_workout");
    // Both conditions are needed, as the step may have changed before its light is up.
    EXPECT_TRUE(WaitUntil([] { return Pointing() && Tour().step() == 1; }));
    EXPECT_THAT(Lit(), testing::ElementsAre("purchase_parent"));
    Next();
    EXPECT_TRUE(WaitUntil([] { return !Opened<TutorialPage>(); }));
    // With the tour gone, the same touch must reach the tab that the shade covered.
    EXPECT_EQ(TopHitOn(other), &other);
}

TEST_F(Tours, TheChatTourLightsTheTickerAndEndsWhenItOpensTheChat) {
    // The ticker has to be open first, because its background is what the tour lights.
    ASSERT_TRUE(OpenChattingBar());
    Start(ContentID::chatting);
    EXPECT_THAT(Lit(), testing::ElementsAre("bg_parent"));
    // A real press, with no completion event raised by the test: opening the chat must itself end
    // the tour.
    Press("ChattingBar", "btn_bar");
    EXPECT_TRUE(WaitUntil([] { return !Opened<TutorialPage>(); }));
    EXPECT_TRUE(PageNamed("ChattingPage")->IsOpen());
}

TEST_F(Tours, TheTabSwitchesOfItsOwnStepsAreNotTakenForThePlayers) {
    Start(ContentID::art);
    // The test has switched no tab so far, so the upgrade page was brought up by the tour. A
    // second is enough for such a switch to be mistaken for the player's, which would show as step
    // 1.
    Wait(1);
    EXPECT_EQ(Tour().step(), 0);
    EXPECT_THAT(Lit(), testing::ElementsAre("art_parent"));
    Choose(PageNamed("UpgradePage"), "tab_art");
    EXPECT_TRUE(WaitUntil([] { return Pointing() && Tour().step() == 1; }));
    EXPECT_THAT(Lit(), testing::ElementsAre("purchase"));
}

TEST_F(Tours, TheSkillTourUnfoldsTheFirstLearntSkillBeforeItLightsItsSteps) {
    // Level 1 makes the skill a learnt one, which gives the tour something to unfold.
    CurrentUser::main()[SkillID::skill_damage].set_level(1);
    Start(ContentID::skill);
    Choose(PageNamed("UpgradePage"), "tab_skill");
    ASSERT_TRUE(WaitUntil([] { return Pointing() && Tour().step() == 1; }));
    EXPECT_THAT(Lit(), testing::ElementsAre("controls"));
    const Object& lit = *Opened<TutorialPage>()->Lit(Frame::main).front();
    // The light is on the parent of the buttons, so the extra buttons have to be active by the
    // time it is lit.
    EXPECT_TRUE(lit.Find("button_parent")->active()) << "+10 and +100 are shown";
    EXPECT_TRUE(CurrentUser::main()[SkillID::skill_damage].is_opened) << "and the unfolding has ended";
}

// The weapon's level-up asks for whetstones that a new player lacks.
TEST_F(Tours, APlayerWhoSkipsTheTourGetsEveryControlBack) {
    Start(ContentID::weapon);
    Choose(Opened<MainMenu>(), "tab_equipment");
    ASSERT_TRUE(WaitUntil([] { return Pointing() && Tour().step() == 1; }));
    // The cell is the light that asks for a click. The two tabs are lit beside it but disabled, so
    // they can be seen and not used.
    EXPECT_THAT(Lit(), testing::ElementsAre("EquipmentCell"));
    EXPECT_THAT(Lit(Frame::sub), testing::ElementsAre("tab_left", "tab_right"));
    EXPECT_FALSE(Interactable("EquipmentPage", "tab_right"));

    Opened<TutorialPage>()->Lit(Frame::main).front()->Get<Button>()->Click();
    ASSERT_TRUE(WaitUntil([] { return Pointing() && Tour().step() == 2; }));
    EXPECT_THAT(Lit(), testing::ElementsAre("btn_levelup"));
    // Each step gives back what it had disabled as the next one begins: the equipment tabs work
    // again while those of the weapon page are now blocked.
    EXPECT_TRUE(Interactable("EquipmentPage", "tab_right"));
    EXPECT_FALSE(Interactable("WeaponUpgradePage", "tab_wp_merge"));

    // Skipping in the middle of step 2 has to undo that step's blocking, although its action was
    // not done.
    Press("TutorialPage", "btn_skip");
    EXPECT_FALSE(Opened<TutorialPage>());
    for (const char* tab : {"tab_wp_conversion", "tab_wp_merge"})
        EXPECT_TRUE(Interactable("WeaponUpgradePage", tab));
}

// A tour comes only once no pop-up stands over the main screen, and one that comes up later hides the tour
// until it closes.
TEST_F(Tours, ATourWaitsForAPopUpAndHidesUnderOneThatComesLater) {
    // The check is looked up and called anew each time, so it reflects the pages that are open at
    // that moment.
    const auto ready = [] {
        return UIAssistant::main().tutorial_ready.at(static_cast<int>(ContentID::quest))();
    };
    EXPECT_TRUE(ready());
    Ref<Page> popup = OpenPage<QuitMessagePage>(SafeAreaType::front_safe_area);
    Wait(0.5);
    EXPECT_FALSE(ready());
    UIAssistant::main().Close(*popup);
    Wait(0.5);
    EXPECT_TRUE(ready());

    Start(ContentID::quest);
    const Object& layout = *Opened<TutorialPage>()->object().Find("Layout");
    popup = OpenPage<QuitMessagePage>(SafeAreaType::front_safe_area);
    Wait(0.2);
    // Only the layout is switched off. The tour page stays open and keeps its step, which is why
    // it can point again once the pop-up has closed.
    EXPECT_FALSE(layout.active());
    UIAssistant::main().Close(*popup);
    Wait(0.5);
    EXPECT_TRUE(layout.active());
    EXPECT_TRUE(Pointing());
}

// A tour whose last step buys something comes only once that can be paid: the first workout in gold, the
// first weapon's level in whetstones, the first costume's level in cores.
TEST_F(Tours, ATourThatAsksForAPurchaseWaitsUntilItCanBePaid) {
    // Each case tries one balance that is too small and one that is enough. For the workout the
    // two lie on either side of the limit: the price less one, then exactly the price, read from
    // the game's own data so that it follows a change there.
    CurrentUser& user = CurrentUser::main();
    const struct {
        ContentID content;
        ItemID paid_in;
        double short_of, enough;
    } cases[] = {
        {ContentID::workout, ItemID::game_money, WorkoutUnlockPrice(WorkoutID::wo_01).amount - 1,
         WorkoutUnlockPrice(WorkoutID::wo_01).amount},
        {ContentID::weapon, ItemID::weapon_upgrade, 0, 1000},
        {ContentID::costume, ItemID::core, 0, 1e9},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.content));
        const std::function<bool()>& ready =
            UIAssistant::main().tutorial_ready.at(static_cast<int>(test.content));
        // Gold is made plentiful first, so it cannot be what holds back the weapon or the costume.
        // The order matters for the workout, which is paid in gold: its own amount must be set
        // last.
        user.Set(ItemID::game_money, 1e9);
        user.Set(test.paid_in, test.short_of);
        EXPECT_FALSE(ready());
        user.Set(test.paid_in, test.enough);
        EXPECT_TRUE(ready());
    }
}

// Whatever was folded out, such as the menu's bubble, folds as a tour comes, so that nothing lies over its
// light.
TEST_F(Tours, ATourFoldsTheMenuThatWasLeftOpen) {
    Press("Hud", "btn_menu");
    // Makes sure that the menu did open, or the final check would pass without the tour having
    // folded anything.
    ASSERT_TRUE(Project::main().open_bubble);
    Start(ContentID::shop_menu);
    EXPECT_FALSE(Project::main().open_bubble);
}

TEST_F(Tours, ATourEndsWhenThePageUnderItsLightClosesOrTheSceneChanges) {
    Start(ContentID::weapon);
    Choose(Opened<MainMenu>(), "tab_equipment");
    ASSERT_TRUE(WaitUntil([] { return Pointing() && Tour().step() == 1; }));
    // Switching the main tab closes the equipment page, and the light would point at nothing. The
    // tour must end without an action or a skip.
    SwitchMainTab(MainTab::upgrade);
    EXPECT_TRUE(WaitUntil([] { return !Opened<TutorialPage>(); }));
    // These tabs were disabled by step 1, so ending this way must give them back just as skipping
    // does.
    for (const char* tab : {"tab_left", "tab_right"}) EXPECT_TRUE(Interactable("EquipmentPage", tab));

    Start(ContentID::costume);
    Choose(Opened<MainMenu>(), "tab_costume");
    ASSERT_TRUE(WaitUntil([] { return Pointing() && Tour().step() == 1; }));
    // Clicking the lit object leads to step 2, on the costume's own page. The tour is thus deeper
    // in when everything closes.
    Opened<TutorialPage>()->Lit(Frame::main).front()->Get<Button>()->Click();
    ASSERT_TRUE(WaitUntil([] { return Pointing() && Tour().step() == 2; }));
    // Closing all pages plays the part of a scene change. Half a second later neither the tour nor
    // the page it had led to may be open.
    UIAssistant::main().CloseAll();
    Wait(0.5);
    EXPECT_FALSE(Opened<TutorialPage>());
    EXPECT_FALSE(PageNamed("CostumeDescriptPage")->IsOpen());
}

// Wherever the screen leaves room, the skip button hides nothing: not the lights, not the controls beside
// them (the skills' +10), not a title ribbon.
TEST_F(Tours, TheSkipButtonFindsAPlaceThatHidesNothing) {
    Start(ContentID::workout);
    EXPECT_THAT(UnderSkip(), testing::IsEmpty()) << "the workout tab lit";
    // The first tour must be gone before the next starts. Otherwise the wait in Start could be met
    // by the old tour, which is still pointing.
    Opened<TutorialPage>()->End();
    ASSERT_TRUE(WaitUntil([] { return !Opened<TutorialPage>(); }));

    // A learnt skill is needed for its unfolded buttons, which crowd the space around the light
    // and make this the harder case.
    CurrentUser::main()[SkillID::skill_damage].set_level(1);
    Start(ContentID::skill);
    Choose(PageNamed("UpgradePage"), "tab_skill");
    ASSERT_TRUE(WaitUntil([] { return Pointing() && Tour().step() == 1; }));
    Wait(0.5);
    EXPECT_THAT(UnderSkip(), testing::IsEmpty()) << "a skill's buttons lit";
}

}  // namespace
}  // namespace ember
