#include "game/ui/loading_page.h"
#include "game/ui/message/message_page.h"
#include "game/ui/message/quit_message_page.h"
#include "tests/game/battle/battle_test.h"

namespace ember {
namespace {

using Sessions = BattleTest;

TEST_F(Sessions, ATearDownLeavesOnlyTheOverlayAndAFatalMessageAboveIt) {
    Fight(1, 1);
    Wait(3);
    const Subscription listener = Project::onAppearBoss.Subscribe([] {});
    const Ref<Page> prompt = OpenPage<QuitMessagePage>(SafeAreaType::front_safe_area);
    prompt->closeLock = true;
    ShowMessage(BanUserQuitMessage());

    SessionAssistant& session = SessionAssistant::main();
    const RoutineHandle quit = session.Start(session.Quit());
    ASSERT_TRUE(WaitUntil([&] { return !quit.running(); }));

    EXPECT_FALSE(Session::current().rule);
    EXPECT_FALSE(Session::current().isPlaying);
    EXPECT_FALSE(session.quitting);
    EXPECT_FALSE(listener.active());
    EXPECT_TRUE(OnField<IContent>().empty());
    const std::vector<Page*> on_screen = {Opened<LoadingPage>(), Opened<MessagePage>()};
    EXPECT_EQ(UIAssistant::main().mainCanvas->GetAllInChildren<Page>(), on_screen);
    EXPECT_TRUE(UIAssistant::main().History().empty());
}

TEST_F(Sessions, TransitionsAskedForTogetherLeaveOneRuleRunning) {
    Fight(1, 1);
    auto& states = Project::main().stateMachine;
    states.Run(Project::SceneState::Boss);
    Wait(0.2);
    states.Run(Project::SceneState::Infinity);
    ASSERT_TRUE(WaitUntil([&] { return !states.IsChanging() && !Opened<LoadingPage>(); }));

    EXPECT_EQ(states.CurrentKey(), Project::SceneState::DailyBonus);
    ASSERT_EQ(OnField<IRule>().size(), 1u);
    EXPECT_EQ(rule().object().name, "InfinityRule");
}

}  // namespace
}  // namespace ember
