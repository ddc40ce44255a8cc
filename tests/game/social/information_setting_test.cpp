/*
 * Presses through the account tab of the settings: what it draws for a kind of login, logging out,
 * and deleting the account. Faults are injected into the service calls to see how a flow ends when
 * a request or its answer is lost. The endings are told apart by the scene's quit request, the
 * currentUser preference on the device, and whether Operator().LastPlayer() still finds an account
 * at the service. Where a test goes on after a lasting fault, it injects Fault::none first.
 */
#include "engine/canvas/text_field.h"
#include "engine/scene/scene.h"
#include "game/core/true_time.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/server/save.h"
#include "game/social/entry.h"
#include "game/social/settings/setting_page.h"
#include "game/ui/controls.h"
#include "game/ui/message/message_queue.h"
#include "platform/platform.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

class InformationSettingTest : public PlayerTest {
protected:
    // The settings on the account tab.
    void OpenAccountTab() {
        OpenSettings();
        ASSERT_TRUE(WaitUntil([] { return Opened<SettingPage>() != nullptr; }));
        ChooseTab(SettingPage::Category::information);
    }
    static void ChooseTab(SettingPage::Category tab) {
        Opened<SettingPage>()->object().Find("menu")->Get<TabStrip>()->Choose(static_cast<int>(tab));
    }
    static bool Quitting() { return Scene::main().quit_requested(); }
    static bool DeviceKeepsAccount() { return platform::Current().preferences.Has("currentUser"); }
    // Points into the front entry of the queue, so use it before the next press; null when nothing
    // waits.
    static const Message* Showing() {
        const auto& waiting = MessageQueue::main().waiting();
        return waiting.empty() ? nullptr : &waiting.front().message;
    }
};

TEST_F(InformationSettingTest, AGuestMayLinkAndAFederatedAccountMayLogOut) {
    OpenAccountTab();
    const Object& page = PageNamed("SettingPage")->object();
    EXPECT_TRUE(page.Find("btn_login")->Get<Button>()->visible());
    EXPECT_FALSE(page.Find("btn_logout")->Get<Button>()->visible());
    EXPECT_EQ(page.Find("img_login_type")->Get<Image>()->sprite(), AtlasAssistant::GetIcon("Icon_Guest"));
    EXPECT_EQ(page.Find("txt_gamer_id")->Get<Text>()->text(), "Player ID : " + CurrentUser::main().gamer_id);
    EXPECT_EQ(page.Find("txt_version")->Get<Text>()->text(), std::string("Version : ") + Project::version);
    EXPECT_FALSE(page.Find("game")->active()) << "one tab at a time";

    // Another tab and back: the tab is drawn afresh from the account.
    CurrentUser::main().device.login_type = LoginType::Google;
    ChooseTab(SettingPage::Category::game);
    ChooseTab(SettingPage::Category::information);
    EXPECT_FALSE(page.Find("btn_login")->Get<Button>()->visible());
    EXPECT_TRUE(page.Find("btn_logout")->Get<Button>()->visible());
    EXPECT_EQ(page.Find("img_login_type")->Get<Image>()->sprite(), AtlasAssistant::GetIcon("Icon_Google"));
}

TEST_F(InformationSettingTest, EachKindOfAccountNamesItsIcon) {
    // A login type with no icon of its own is named by its number, 7 giving Icon_7, and the sprite
    // check leaves that one out.
    for (const auto& [type, name] : {std::pair{LoginType::None, "Icon_None"},
                                     {LoginType::Google, "Icon_Google"},
                                     {LoginType::Apple, "Icon_Apple"},
                                     {LoginType::Guest, "Icon_Guest"},
                                     {LoginType{7}, "Icon_7"}}) {
        EXPECT_EQ(InformationSettingController::LoginIconName(type), name);
        if (type != LoginType{7}) EXPECT_NE(AtlasAssistant::GetIcon(name), nullptr) << name;
    }
}

TEST_F(InformationSettingTest, LogoutSavesWithinABoundAndLeavesTheDeviceAsNew) {
    CurrentUser& user = CurrentUser::main();
    user.device.login_type = LoginType::Google;
    OpenAccountTab();
    // Cancelling the question must leave the game running; the second round below confirms it.
    Press("SettingPage", "btn_logout");
    Press("MessagePage", "btn_cancel");
    EXPECT_FALSE(Quitting());

    // The last change was never saved, and its first send is lost: the logout still ends.
    user.Set(ItemID{2}, 4321);
    // Loses just the first rows/write, so 4321 can reach the service only by a later send, which
    // has to be through by the time the game quits.
    line().Inject(Fault::drop_request, 0, 1, "rows/write");
    Press("SettingPage", "btn_logout");
    Press("MessagePage", "btn_ok");
    ASSERT_TRUE(WaitUntil(Quitting));
    EXPECT_EQ(Stored(PlayerTable::user_inventory, "i_2"), "4321");
    EXPECT_FALSE(DeviceKeepsAccount());
    // The logout clears every preference and not just currentUser, and the known time is forgotten
    // with them.
    EXPECT_TRUE(platform::Current().preferences.values().empty());
    EXPECT_FALSE(TrueTime::IsKnown());
}

TEST_F(InformationSettingTest, LogoutEndsWhenTheServiceDoesNotAnswer) {
    CurrentUser::main().device.login_type = LoginType::Google;
    OpenAccountTab();
    // No call is named here, unlike in the test above: the save gets no help from a later send,
    // and the device must be cleared all the same.
    line().Inject(Fault::drop_request);
    Press("SettingPage", "btn_logout");
    Press("MessagePage", "btn_ok");
    // The fixed wait makes 20 seconds the upper bound for a logout that gets no answer.
    Wait(20);
    EXPECT_TRUE(Quitting());
    EXPECT_FALSE(DeviceKeepsAccount());
}

TEST_F(InformationSettingTest, DeletionAsksTwiceAndReportsAFailure) {
    OpenAccountTab();
    // The first OK leads to a second question, and cancelling that one ends the deletion with no
    // message left waiting.
    Press("SettingPage", "btn_signout");
    Press("MessagePage", "btn_ok");
    Press("MessagePage", "btn_cancel");
    EXPECT_FALSE(Showing());

    for (const Fault fault : {Fault::refuse, Fault::error}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // Covers every try of account/withdraw, so a retry cannot turn the failure into a success.
        line().Inject(fault, 0, FaultTransport::kAll, "account/withdraw");
        Press("SettingPage", "btn_signout");
        Press("MessagePage", "btn_ok");
        Press("MessagePage", "btn_ok");
        ASSERT_TRUE(WaitUntil([] { return Showing() != nullptr; }));
        EXPECT_EQ(*Showing(), SignoutFailedMessage());
        // Lifted here so that the deletion after the loop meets a service that answers.
        line().Inject(Fault::none);
        Press("MessagePage", "btn_ok");
    }
    EXPECT_FALSE(Quitting());
    EXPECT_TRUE(DeviceKeepsAccount());
    // LastPlayer throws once the account is gone, so not throwing shows that neither failure
    // removed it.
    EXPECT_NO_THROW(Operator().LastPlayer());

    Press("SettingPage", "btn_signout");
    Press("MessagePage", "btn_ok");
    Press("MessagePage", "btn_ok");
    ASSERT_TRUE(WaitUntil(Quitting));
    EXPECT_FALSE(DeviceKeepsAccount());
    // The service has no account left for it.
    EXPECT_ANY_THROW(Operator().LastPlayer());
}

TEST_F(InformationSettingTest, ALostDeletionAnswerIsFoundOutAndNotReportedAsAFailure) {
    OpenAccountTab();
    // Nothing is answered: the account is gone, but the game cannot tell, and says just that.
    line().Inject(Fault::drop_answer);
    Press("SettingPage", "btn_signout");
    Press("MessagePage", "btn_ok");
    Press("MessagePage", "btn_ok");
    // Searches the whole queue and not just its front, as other messages may be waiting ahead of
    // this one.
    const auto told = [](const Message& message) {
        return std::ranges::count(MessageQueue::main().waiting(), message, &MessageQueue::Entry::message) > 0;
    };
    // The player is told only after the game has given up on an answer, hence the long limit of
    // 400.
    ASSERT_TRUE(WaitUntil([&] { return told(SignoutUnknownMessage()); }, 400));
    EXPECT_FALSE(told(SignoutFailedMessage()));
    // drop_answer loses the reply but lets the request through, so the account is already deleted
    // here while the game stays open.
    EXPECT_ANY_THROW(Operator().LastPlayer());
    EXPECT_FALSE(Quitting());
    // The service must answer again before the deletion is retried, or the second attempt would
    // end as unknown too.
    line().Inject(Fault::none);
    while (Showing()) Press("MessagePage", "btn_ok");

    // Trying again finds the account gone, and ends as a deletion does.
    Press("SettingPage", "btn_signout");
    Press("MessagePage", "btn_ok");
    Press("MessagePage", "btn_ok");
    ASSERT_TRUE(WaitUntil(Quitting, 60));
    EXPECT_FALSE(DeviceKeepsAccount());
    EXPECT_FALSE(told(SignoutFailedMessage()));
}

}  // namespace
}  // namespace ember
