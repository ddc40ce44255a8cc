/*
 * Takes the device through sign-in as a guest or with a linked identity, and through the profile
 * that it keeps between starts. Launch starts the game without signing in, SignIn tries a login,
 * and Play goes on into a session, so a test can stop at the step it wants to look at. SwitchTo
 * moves to another device while the accounts on the server remain. Identity prompts are answered
 * by the test itself, and failures are judged by the message shown and by the login type left
 * behind.
 */
#include <gmock/gmock.h>

#include <deque>
#include <filesystem>
#include <set>

#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "game/core/util/utility.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/server/user_utils.h"
#include "platform/platform.h"
#include "tests/game/support/test_device.h"

namespace ember {
namespace {

using Fault = TestDevice::Fault;
using Problem = platform::IdentityQuestion::Problem;
using testing::ElementsAre;

const platform::IdentityForm kOwner{"ada@example.com", "a long passphrase"};
// Shares the owner's address, so the account is found and only the passphrase is wrong.
const platform::IdentityForm kStranger{"ada@example.com", "a wrong guess"};

class SignIn : public testing::Test {
protected:
    static CurrentUser& user() { return CurrentUser::main(); }
    static BackEndAssistant& gateway() { return BackEndAssistant::main(); }

    // The player fills in these forms, and cancels when asked again.
    void WillType(std::deque<platform::IdentityForm> forms) {
        // Only the prompts since the latest call are recorded.
        problems.clear();
        // The handler owns its copy of the forms and uses one up per prompt. It also holds the
        // fixture, so it must not be called after the test has ended.
        platform::Current().prompts.identity = [this, forms](auto question, auto answer) mutable {
            problems.push_back(question.problem);
            if (forms.empty()) return answer(std::nullopt);
            answer(forms.front());
            forms.pop_front();
        };
    }

    TestDevice device;
    std::vector<Problem> problems;
};

TEST_F(SignIn, AGuestKeepsTheAccountThroughDamagedPreferences) {
    device.Play();
    const std::string gamer_id = user().gamer_id;
    device.Launch();
    EXPECT_EQ(user().device.login_type, LoginType::Guest);

    // The file breaks off in the middle of a key and cannot be parsed, so the account has to be
    // found again without it.
    WriteFile(device.data_folder() / "preferences.json", "{\"currentU");
    device.Play();
    EXPECT_EQ(user().gamer_id, gamer_id);

    device.SwitchTo("tablet");
    device.Play();
    // Another device without a login gets a guest of its own.
    EXPECT_NE(user().gamer_id, gamer_id);
}

TEST_F(SignIn, ALinkedAccountOpensOnASecondDeviceForItsOwnerAlone) {
    for (const LoginType type : {LoginType::Google, LoginType::Apple}) {
        // The provider is part of the device name, so each round starts on two devices that have
        // not been used.
        device.SwitchTo("first " + NameOf(type));
        device.Play();
        const std::string gamer_id = user().gamer_id;
        WillType({kOwner});
        EXPECT_TRUE(device.Await(gateway().CustomToFederation(type)));

        device.SwitchTo("second " + NameOf(type));
        device.Launch();
        WillType({kStranger});
        EXPECT_FALSE(device.SignIn(type));
        // The first prompt has no problem to report. The second tells of the wrong passphrase and
        // is cancelled, since there was only one form.
        EXPECT_THAT(problems, ElementsAre(Problem::none, Problem::wrong_passphrase));
        WillType({kOwner});
        EXPECT_TRUE(device.SignIn(type));

        // The next start asks nothing, until the player signs out.
        device.Launch();
        // The form given above is used up, so any further prompt would be cancelled and this
        // sign-in would fail.
        ASSERT_TRUE(device.SignIn(user().device.login_type));
        device.Load();
        EXPECT_EQ(user().gamer_id, gamer_id);
        EXPECT_EQ(user().session.user_id, kOwner.address);
        gateway().connector->SignOut();
        // Signed out, the device has to ask again, and the prompt is cancelled.
        EXPECT_FALSE(device.SignIn(type));
    }
}

TEST_F(SignIn, AProviderThatNeverAnswersIsGivenUpAndMayBeTriedAgain) {
    device.Launch();
    // Never calls the answer, as a provider's window might do that is left open.
    platform::Current().prompts.identity = [](auto, auto) {};
    EXPECT_FALSE(device.SignIn(LoginType::Google));
    EXPECT_THAT(device.Messages(), ElementsAre(NetworkNotWorkMessage()));
    EXPECT_EQ(user().device.login_type, LoginType::None);
    // The attempt must be closed completely, or the second try below could not begin.
    EXPECT_FALSE(gateway().signing_in());

    device.CloseMessages();
    WillType({kOwner});
    EXPECT_TRUE(device.SignIn(LoginType::Google));
}

TEST_F(SignIn, TheServicesTokensAreNeverWrittenOnTheDevice) {
    device.Play();
    // Makes the refresh token travel in a request, where the test can collect it.
    ASSERT_TRUE(device.Await(gateway().RefreshToken()));
    // Puts the preferences on disk before the files are searched.
    ASSERT_TRUE(platform::Current().preferences.Flush());

    std::set<std::string> tokens;
    for (const protocol::Request& request : device.requests) {
        if (!request.token.empty()) tokens.insert(request.token);
    }
    // With fewer tokens the search below would prove little.
    ASSERT_GE(tokens.size(), 2u) << "an access and a refresh token";
    EXPECT_FALSE(platform::Current().preferences.Has("access_token"));
    EXPECT_FALSE(platform::Current().preferences.Has("refresh_token"));
    for (const auto& file : std::filesystem::recursive_directory_iterator(device.data_folder())) {
        if (!file.is_regular_file()) continue;
        const std::string text = ReadFile(file.path()).value_or("");
        for (const std::string& token : tokens) EXPECT_FALSE(Contains(text, token)) << file.path();
    }
}

TEST_F(SignIn, AFailedLinkKeepsTheGuestAndATakenIdentityAsksForARestart) {
    device.Launch();
    WillType({kOwner});
    ASSERT_TRUE(device.SignIn(LoginType::Google));
    device.SwitchTo("tablet");
    device.Play();
    // Kept to show that a refused link leaves the same connector in place, still connected.
    const auto guest = gateway().connector;

    WillType({kOwner});
    device.Fail(Fault::refuse, "federation/link", 0, 1);
    EXPECT_FALSE(device.Await(gateway().CustomToFederation(LoginType::Google)));
    EXPECT_EQ(gateway().connector, guest);
    EXPECT_TRUE(guest->connected);
    EXPECT_EQ(user().device.login_type, LoginType::Guest);

    WillType({kOwner});
    // This identity already belongs to the account made on the first device. The call succeeds,
    // but the player has to restart to enter that account.
    EXPECT_TRUE(device.Await(gateway().CustomToFederation(LoginType::Google)));
    EXPECT_THAT(device.Messages(), ElementsAre(FederationQuitMessage()));
    EXPECT_EQ(user().device.login_type, LoginType::Google);
}

TEST_F(SignIn, ABannedGuestIsToldSo) {
    device.Play();
    device.Operator().SetBanned(user().gamer_id, true);
    device.Launch();
    EXPECT_FALSE(device.SignIn());
    EXPECT_THAT(device.Messages(), ElementsAre(BanUserQuitMessage()));
}

TEST_F(SignIn, AStepThatIsNeverAnsweredEndsWithTheNetworkMessage) {
    for (const char* operation : {"guest/sign-up", "guest/login", "status"}) {
        SCOPED_TRACE(operation);
        device.Launch();
        device.Fail(Fault::drop_request, operation);
        EXPECT_FALSE(device.SignIn());
        EXPECT_THAT(device.Messages(), ElementsAre(NetworkNotWorkMessage()));
        // A step that failed must not leave the device marked as signed in.
        EXPECT_EQ(user().device.login_type, LoginType::None);
    }
}

TEST_F(SignIn, AClientThatTheServerTurnsAwayIsToldThatTheLoginFailed) {
    device.Fail(Fault::refuse, "start");
    // The refusal comes before any login, so Launch itself throws, but the player still gets a
    // message.
    EXPECT_ANY_THROW(device.Launch());
    EXPECT_THAT(device.Messages(), ElementsAre(LoginFailedQuitMessage()));
}

TEST_F(SignIn, ThePushTokenFollowsThePlayersOption) {
    device.Play();
    for (const bool wanted : {true, false}) {
        user().device.enable_push = wanted;
        device.Await(gateway().RegisterNotification());
        EXPECT_EQ(device.requests.back().operation, "account/push-token");
        // The request is sent either way; only its body tells whether the player wants messages.
        EXPECT_EQ(Contains(device.requests.back().body, platform::Current().PushToken()), wanted);
    }
}

class DeviceProfile : public SignIn {
protected:
    void SetUp() override { device.Launch(); }

    // Stores the text with a checksum that matches it, so the result depends on how the text
    // itself is read.
    static std::unique_ptr<CurrentUser> ReadBack(const std::string& text) {
        platform::Preferences& preferences = platform::Current().preferences;
        preferences.SetString(UserUtils::userSaveKey, text);
        preferences.SetString(UserUtils::userCheckSumKey, ToText(Utility::CheckSum(text)));
        return UserUtils::ReadProfileFromDevice();
    }
};

TEST_F(DeviceProfile, HasItsStoredFormAndStaysRemoved) {
    const std::string text = R"(<user ap="1" amp="0" lt="2" rr="3" fr="4" fs="5" ib="false" mc="true">
  <opt lqm="1" bgm="0" fx="1" sd="0" sc="1" ep="0" enp="0" />
</user>)";
    platform::Preferences& preferences = platform::Current().preferences;
    const auto stored = ReadBack(text);
    // Clears the stored copy, so the comparison sees only what Save writes. It must match to the
    // letter, including line breaks and the order of attributes.
    preferences.DeleteAll();
    stored->Save();
    EXPECT_EQ(preferences.GetString(UserUtils::userSaveKey), text);
    EXPECT_EQ(stored->device.fake_stage, 5);

    UserUtils::RemoveProfileFromDevice();
    // Saving a record after its removal must not bring it back: its ap was 1, yet the next launch
    // finds no agreed policy.
    stored->Save();
    device.Launch();
    EXPECT_FALSE(user().device.agree_policy);
}

TEST_F(DeviceProfile, CountsBelowOneAreReadAsOne) {
    const auto stored = ReadBack(R"(<user ap="1" rr="0" fr="-3" fs="-7"/>)");
    EXPECT_TRUE(stored->device.agree_policy);
    EXPECT_EQ(stored->device.real_round, 1);
    EXPECT_EQ(stored->device.fake_round, 1);
    EXPECT_EQ(stored->device.fake_stage, 1);
}

TEST_F(DeviceProfile, AnyDamageGivesAFreshRecord) {
    // An element that is not closed, a flag that is neither true nor false, and a number beyond
    // the 32-bit range. Each has ap set to 1, so a record read only in part would show.
    for (const char* text :
         {R"(<user ap="1")", R"(<user ap="1" ib="1"/>)", R"(<user ap="1" rr="99999999999"/>)"}) {
        EXPECT_FALSE(ReadBack(text)->device.agree_policy) << text;
    }
    EXPECT_TRUE(ReadBack(R"(<user ap="1" mc="TRUE"/>)")->device.is_move_chapter);
    // The text is sound, but the checksum still belongs to the one before.
    platform::Current().preferences.SetString(UserUtils::userSaveKey, R"(<user ap="1" mc="true"/>)");
    EXPECT_FALSE(UserUtils::ReadProfileFromDevice()->device.agree_policy);
}

}  // namespace
}  // namespace ember
