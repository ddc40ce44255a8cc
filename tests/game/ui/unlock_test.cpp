/*
 * Tests how locked contents open as the player advances, which of them get queued for an
 * announcement, and how queued tutorials are shown. The tests rewrite rows of the lock chart, set
 * the user's stage, raise the project's unlock signal and then look at gates, at a lock button or
 * at the queue. Chart, queue, tutorial table and current user are all reached through singletons,
 * so what a test writes there is what the code under test reads.
 */
#include <gmock/gmock.h>

#include "game/data/chart_assistant.h"
#include "game/data/ids/content_id.h"
#include "game/data/ids/content_lock_type.h"
#include "game/items/newbie_item.h"
#include "game/server/current_user.h"
#include "game/ui/message/quit_message_page.h"
#include "game/ui/widgets/lock_button.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Unlocking : public PlayerTest {
protected:
    static int Id(ContentID content) { return static_cast<int>(content); }
    static std::deque<int>& Queue() { return UIAssistant::main().unlock_contents; }

    // Edits the chart's row in place, past its const access, so that later lookups see the new
    // lock. One value column serves stages, tutorial steps and content ids alike.
    static void SetLock(ContentID content, ContentLockType type, int value) {
        auto& row = const_cast<ContentLockDesign&>(ChartAssistant::main().content_lock.At(content));
        row.lock_type = static_cast<int>(type);
        row.lock_value = static_cast<float>(value);
    }

    // The stage is set before the signal is raised, so listeners judge their locks by the new
    // stage.
    static void Reach(int stage) {
        CurrentUser::main().set_stage(stage);
        Project::main().on_content_unlock.Raise(0);
    }

    // The show callback does nothing, since the tests ask the gate itself whether it is open.
    static void Watch(UnlockGate& gate, ContentID content, bool chained = false) {
        gate.Watch({.content = content, .show = [](bool) {}, .chained = chained});
    }
};

TEST_F(Unlocking, EachKindOfLockOpensAtItsThreshold) {
    using enum ContentLockType;
    // Stage 25 and the started step 7 sit right on the thresholds below: a lock of 25 opens and
    // one of 26 does not. Step 7 has started but not finished, so finish_newbie opens at 6 and
    // stays shut at 7.
    CurrentUser::main().set_stage(25);
    CurrentUser::main().newbie_item().StartStep(7);
    const int id = Id(ContentID::art);
    const int announced = Id(ContentID::ranking);
    const std::tuple<ContentLockType, int, bool> cases[] = {{start_stage, 25, true},
                                                            {start_stage, 26, false},
                                                            {start_newbie, 7, true},
                                                            {start_newbie, 8, false},
                                                            {finish_newbie, 6, true},
                                                            {finish_newbie, 7, false},
                                                            {unlock_content, announced, true},
                                                            {unlock_content, id, false},
                                                            {first_boss_failed, id, true},
                                                            {first_boss_failed, 1, false},
                                                            {none, 0, false},
                                                            {ContentLockType{6}, 0, false}};
    for (const auto& [type, value, open] : cases) {
        SetLock(ContentID::art, type, value);
        // The second argument is the content just announced. An unlock_content lock opens when its
        // value is that id, here ranking, and not when it is art's own.
        EXPECT_EQ(Project::ContentUnLock(id, announced), open) << static_cast<int>(type) << " at " << value;
    }
    EXPECT_FALSE(Project::ContentUnLock(-1));
}

TEST_F(Unlocking, OnlyWhatOpensDuringPlayIsQueuedAndOnlyChainedGatesFollowIt) {
    // The locks form a chain: quest needs stage 1, ranking stage 5, and skill needs ranking to
    // open.
    SetLock(ContentID::quest, ContentLockType::start_stage, 1);
    SetLock(ContentID::ranking, ContentLockType::start_stage, 5);
    SetLock(ContentID::skill, ContentLockType::unlock_content, Id(ContentID::ranking));
    UnlockGate open_at_once, ranking, second_ranking, chained, unchained;
    Watch(open_at_once, ContentID::quest);
    Watch(ranking, ContentID::ranking);
    Watch(second_ranking, ContentID::ranking);
    Watch(chained, ContentID::skill, true);
    Watch(unchained, ContentID::skill);
    Reach(4);
    EXPECT_TRUE(open_at_once.IsOpen());
    EXPECT_THAT(Queue(), IsEmpty());

    // Stage 5 opens ranking, which in turn opens skill through its chained gate. The second signal
    // at stage 6 and the second ranking gate must not add an id twice, because the matcher below
    // allows each just once.
    Reach(5);
    Reach(6);
    EXPECT_TRUE(chained.IsOpen());
    EXPECT_FALSE(unchained.IsOpen());
    EXPECT_THAT(Queue(), testing::UnorderedElementsAre(Id(ContentID::ranking), Id(ContentID::skill)));
}

TEST_F(Unlocking, TutorialsComeOneAtATimeAndAContentWithoutOneIsPassedOver) {
    std::vector<int> shown;
    // There is no main screen to wait for.
    UIAssistant::main().tutorial_ready = {};
    for (const int content : {1, 3}) {
        // The content is captured by value, as the callback runs after the loop variable is gone.
        UIAssistant::main().tutorials[content] = [&shown, content]() -> Ref<Page> {
            shown.push_back(content);
            return OpenPage<QuitMessagePage>(SafeAreaType::middle_safe_area);
        };
    }
    Queue() = {1, 2, 3};
    // The page of content 1 is still open, so nothing follows it until CloseAll. Then 2, which has
    // no tutorial, is skipped and 3 is shown.
    Skip(5);
    EXPECT_THAT(shown, ElementsAre(1));
    UIAssistant::main().CloseAll();
    Skip(5);
    EXPECT_THAT(shown, ElementsAre(1, 3));
}

// A tour that waits for the player to afford what it asks keeps its place, and the ones behind it come first.
TEST_F(Unlocking, ATutorialThatMustWaitLetsThoseBehindItGoFirst) {
    std::vector<int> shown;
    bool payable = false;
    UIAssistant& ui = UIAssistant::main();
    // Only content 1 has a readiness check; 3 has none and counts as ready.
    ui.tutorial_ready = {{1, [&payable] { return payable; }}};
    for (const int content : {1, 3}) {
        ui.tutorials[content] = [&shown, content]() -> Ref<Page> {
            shown.push_back(content);
            return OpenPage<QuitMessagePage>(SafeAreaType::middle_safe_area);
        };
    }
    Queue() = {1, 3};
    Skip(5);
    EXPECT_THAT(shown, ElementsAre(3));
    ui.CloseAll();
    Skip(5);
    EXPECT_THAT(shown, ElementsAre(3));
    // With nothing else in the way, 1 is still held back, yet it keeps its place in the queue.
    // Once payable turns true it is shown without being queued again.
    EXPECT_THAT(Queue(), ElementsAre(1));
    payable = true;
    Skip(5);
    EXPECT_THAT(shown, ElementsAre(3, 1));
}

TEST_F(Unlocking, ALockTellsItsConditionAndGoesWhenThatIsMet) {
    SetLock(ContentID::weapon, ContentLockType::start_stage, 4);
    Templates::main().LoadText(R"(<templates><template name="ProbeLock">
        <button class="LockButton" content="weapon"/></template></templates>)",
                               "probe.xml");
    Object& front = UIAssistant::main().LayerOf(SafeAreaType::front_safe_area);
    Object& lock = Templates::main().Instantiate("ProbeLock", front);
    // Clicking the locked button raises a toast in the front layer, and its text must name both
    // the chapter and stage 4.
    lock.Get<Button>()->Click();
    const Object* toast = front.Find("Toast/txt_message");
    ASSERT_TRUE(toast);
    EXPECT_THAT(toast->Get<Text>()->text(),
                testing::HasSubstr(Phrase("chapter/1/name") + " " + Phrase("stage/num_stage", 4)));

    // One stage short leaves the lock in place; reaching the exact stage removes it.
    Reach(3);
    EXPECT_TRUE(lock.active());
    Reach(4);
    EXPECT_FALSE(lock.active());
}

}  // namespace
}  // namespace ember
