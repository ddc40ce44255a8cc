/*
 * Plays real levels and checks what is left when a session is torn down, when two transitions
 * overlap and when a level cannot start. Each test begins with Fight to get a running level, then
 * disturbs the state machine, the selected stage or the chart tables before it asks for the next
 * step. Results are read from shared state: the current session, the rules on the field, the open
 * pages and the message queue.
 */
#include "game/core/localization_assistant.h"
#include "game/flow/play_states.h"
#include "game/ui/loading_page.h"
#include "game/ui/message/message_page.h"
#include "game/ui/message/message_queue.h"
#include "game/ui/message/quit_message_page.h"
#include "tests/game/battle/battle_test.h"
#include "tests/support/expect_errors.h"

namespace ember {
namespace {

class Sessions : public BattleTest {
protected:
    // A level that cannot start is logged and ends play with a quit message, never on the loading overlay.
    void ExpectTheQuitMessage() {
        const ExpectErrors errors("cannot be started");
        Project::RunMainStage();
        // The start fails some frames after it was asked for, so the message is waited for. An
        // empty rule afterwards shows that no half-started level remains.
        ASSERT_TRUE(WaitUntil([] { return !MessageQueue::main().waiting().empty(); }));
        EXPECT_EQ(MessageQueue::main().waiting().front().message,
                  QuitMessage(Phrase("ui/connect/exit_btn"), Phrase("error/level_msg")));
        EXPECT_FALSE(Session::current().rule);
    }
};

TEST_F(Sessions, ATearDownLeavesOnlyTheOverlayAndAFatalMessageAboveIt) {
    Fight(1, 1);
    Wait(3);
    const Subscription listener = Project::on_appear_boss.Subscribe([] {});
    // A page that is locked against closing must go as well, or it would stay above the loading
    // overlay.
    const Ref<Page> prompt = OpenPage<QuitMessagePage>(SafeAreaType::front_safe_area);
    prompt->close_lock = true;
    ShowMessage(BanUserQuitMessage());

    SessionAssistant& session = SessionAssistant::main();
    const RoutineHandle quit = session.Start(session.Quit());
    ASSERT_TRUE(WaitUntil([&] { return !quit.running(); }));

    EXPECT_FALSE(Session::current().rule);
    EXPECT_FALSE(Session::current().is_playing);
    EXPECT_FALSE(session.quitting);
    EXPECT_FALSE(listener.active());
    EXPECT_TRUE(OnField<IContent>().empty());
    // The order counts: the overlay comes first and the message after it, so the message can be
    // seen and answered.
    const std::vector<Page*> on_screen = {Opened<LoadingPage>(), Opened<MessagePage>()};
    EXPECT_EQ(UIAssistant::main().main_canvas->GetAllInChildren<Page>(), on_screen);
    EXPECT_TRUE(UIAssistant::main().History().empty());
}

TEST_F(Sessions, TransitionsAskedForTogetherLeaveOneRuleRunning) {
    Fight(1, 1);
    auto& states = Project::main().state_machine;
    states.Run(Project::SceneState::Boss);
    Wait(0.2);
    states.Run(Project::SceneState::Infinity);
    ASSERT_TRUE(WaitUntil([&] { return !states.IsChanging() && !Opened<LoadingPage>(); }));

    // The key to expect once all has settled is DailyBonus, although the rule on the field is
    // InfinityRule.
    EXPECT_EQ(states.CurrentKey(), Project::SceneState::DailyBonus);
    ASSERT_EQ(OnField<IRule>().size(), 1u);
    EXPECT_EQ(rule().object().name, "InfinityRule");
}

// With rows of 10 and 20 stages the sum is 30, and level 31 must still play the last row. Clearing
// the selection first keeps an earlier one from passing the test.
TEST_F(Sessions, TheFirstLevelPastTheLastChapterPlaysItsRow) {
    int stages = 0;
    for (const StageSettingDesign& row : ChartAssistant::main().stage_setting) stages += row.stage_count;
    StageSettingDesign::selected = nullptr;
    Fight(stages + 1, 1);
    EXPECT_EQ(StageSettingDesign::selected, &ChartAssistant::main().stage_setting.back());
}

struct UnknownRuleState final : MainStageState {
    UnknownRuleState() : MainStageState("NoSuchRule") {}
};

TEST_F(Sessions, ALevelWhoseRuleIsMissingEndsInAQuitMessage) {
    Fight(1, 1, false);
    Project::main().state_machine.Register(Project::SceneState::Boss, std::make_unique<UnknownRuleState>());
    // Sends the main stage to the Boss state, which has just been replaced by the one with the
    // unknown rule.
    user().device.is_boss = true;
    ExpectTheQuitMessage();
}

TEST_F(Sessions, NoStagesAtAllEndInAQuitMessage) {
    Fight(1, 1);
    // The selection points at a row of the table, so it is cleared before the rows go.
    StageSettingDesign::selected = nullptr;
    Bend(ChartAssistant::main().stage_setting).Assign({}, {});
    ExpectTheQuitMessage();
}

}  // namespace
}  // namespace ember
