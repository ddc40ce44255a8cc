/*
 * Tests the account settings page: what a guest sees, logging out and deleting the account. A
 * logout and a successful deletion both end with the program asked to quit and the account gone
 * from the device. Injected faults show how the two differ when the service fails: a logout goes
 * through even without an answer, while a failed deletion is reported and leaves the account in
 * place.
 */
#include "engine/canvas/text_field.h"
#include "engine/scene/scene.h"
#include "game/core/true_time.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/server/save.h"
#include "game/social/entry.h"
#include "game/ui/controls.h"
#include "game/ui/message/message_queue.h"
#include "platform/platform.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

class AccountSettingsTest : public PlayerTest {
protected:
    static bool Quitting() { return Scene::main().quit_requested(); }
    static bool DeviceKeepsAccount() { return platform::Current().preferences.Has("currentUser"); }
    // Points into the queue, so it has to be used before the queue changes; null when no message
    // waits.
    static const Message* Showing() {
        const auto& waiting = MessageQueue::main().waiting();
        return waiting.empty() ? nullptr : &waiting.front().message;
    }
};

TEST_F(AccountSettingsTest, AGuestMayLinkAndAFederatedAccountMayLogOut) {
    OpenAccountSettings();
    ASSERT_TRUE(WaitUntil([] { return PageNamed("AccountSettingsPage")->IsOpen(); }));
    const Object& page = PageNamed("AccountSettingsPage")->object();
    EXPECT_TRUE(page.Find("btn_login")->Get<Button>()->visible());
    EXPECT_FALSE(page.Find("btn_logout")->Get<Button>()->visible());
    EXPECT_EQ(page.Find("txt_gamer_id")->Get<Text>()->text(), "Player ID : " + CurrentUser::main().gamer_id);
    EXPECT_EQ(page.Find("txt_version")->Get<Text>()->text(), std::string("Version : ") + Project::version);
}

TEST_F(AccountSettingsTest, LogoutSavesWithinABoundAndLeavesTheDeviceAsNew) {
    CurrentUser& user = CurrentUser::main();
    // A guest has no visible logout button, so the account is made a Google one before the page
    // opens.
    user.login_type = LoginType::Google;
    OpenAccountSettings();
    Press("AccountSettingsPage", "btn_logout");
    Press("MessagePage", "btn_cancel");
    EXPECT_FALSE(Quitting());

    // The last change was never saved, and its first send is lost: the logout still ends.
    user.Set(ItemID{2}, 4321);
    // Only the first write is lost, so the 4321 found in storage below shows that the logout
    // waited for another one.
    line().Inject(Fault::drop_request, 0, 1, "rows/write");
    Press("AccountSettingsPage", "btn_logout");
    Press("MessagePage", "btn_ok");
    ASSERT_TRUE(WaitUntil(Quitting));
    EXPECT_EQ(Stored(PlayerTable::user_inventory, "i_2"), "4321");
    EXPECT_FALSE(DeviceKeepsAccount());
    // Not only the account goes: no preference is left, and the known time is forgotten too.
    EXPECT_TRUE(platform::Current().preferences.values().empty());
    EXPECT_FALSE(TrueTime::IsKnown());
}

TEST_F(AccountSettingsTest, LogoutEndsWhenTheServiceDoesNotAnswer) {
    CurrentUser::main().login_type = LoginType::Google;
    OpenAccountSettings();
    line().Inject(Fault::drop_request);
    Press("AccountSettingsPage", "btn_logout");
    Press("MessagePage", "btn_ok");
    // No answer comes, so the logout has to end by a bound of its own, within these 20 seconds.
    Wait(20);
    EXPECT_TRUE(Quitting());
    EXPECT_FALSE(DeviceKeepsAccount());
}

TEST_F(AccountSettingsTest, DeletionAsksTwiceAndReportsAFailure) {
    OpenAccountSettings();
    Press("AccountSettingsPage", "btn_signout");
    Press("MessagePage", "btn_ok");
    // Backing out at the second question leaves no message waiting and deletes nothing.
    Press("MessagePage", "btn_cancel");
    EXPECT_FALSE(Showing());

    for (const Fault fault : {Fault::refuse, Fault::error}) {
        SCOPED_TRACE(static_cast<int>(fault));
        line().Inject(fault, 0, FaultTransport::kAll, "account/withdraw");
        Press("AccountSettingsPage", "btn_signout");
        Press("MessagePage", "btn_ok");
        Press("MessagePage", "btn_ok");
        ASSERT_TRUE(WaitUntil([] { return Showing() != nullptr; }));
        EXPECT_EQ(*Showing(), SignoutFailedMessage());
        line().Inject(Fault::none);
        Press("MessagePage", "btn_ok");
    }
    EXPECT_FALSE(Quitting());
    EXPECT_TRUE(DeviceKeepsAccount());
    // LastPlayer throws when no account is left, so this shows that the failed attempts deleted
    // nothing at the service.
    EXPECT_NO_THROW(Operator().LastPlayer());

    Press("AccountSettingsPage", "btn_signout");
    Press("MessagePage", "btn_ok");
    Press("MessagePage", "btn_ok");
    ASSERT_TRUE(WaitUntil(Quitting));
    EXPECT_FALSE(DeviceKeepsAccount());
    // The service has no account left for it.
    EXPECT_ANY_THROW(Operator().LastPlayer());
}

}  // namespace
}  // namespace ember
