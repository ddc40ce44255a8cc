/*
 * Tests the service's accounts through the calls a game makes: sign-up and login, linked
 * identities, tokens, maintenance, bans, nicknames, countries and withdrawal. Guest gives a player
 * signed in under a name, Device a client that has yet to sign in, and desk_ plays the operator.
 * Time passes only where a test moves now_, so limits and expiries need no waiting. Within a test
 * the order of calls matters, as each answer depends on what the earlier ones left behind.
 */
#include "base/files.h"
#include "base/text.h"
#include "platform/service/country.h"
#include "tests/service/service_fixture.h"

namespace ember {
namespace {

using platform::FederationType;
using platform::TextOf;
using testing::HasSubstr;
using testing::Not;

constexpr FederationType kGoogle = FederationType::Google;
constexpr const char* kPassphrase = "correct horse";

// The passphrase is the same each time, so asking again for an address gives another token for the
// same identity.
std::string IdentityToken(TestPlayer& player, const char* address) {
    return player.Ask(calls::SandboxIdentity(kGoogle, address, kPassphrase)).Text("token");
}

TEST_P(ServiceTest, TellsTheTimeAndTheLatestVersion) {
    TestPlayer& game = Device();
    EXPECT_TRUE(game.client.IsInitialized());
    EXPECT_EQ(game.Ask(calls::ServerTime()).Text("utcTime"), "2030-01-01T00:00:00.000Z");
    EXPECT_EQ(game.Ask(calls::LatestVersion()).Text("version"), "1.0.0");
    // The running service must give the new version in its very next answer.
    desk_->SetLatestVersion("1.1.0");
    EXPECT_EQ(game.Ask(calls::LatestVersion()).Text("version"), "1.1.0");
}

TEST_P(ServiceTest, AGuestNeedsItsPasswordAndGuessingIsSlowed) {
    const std::string owner = Guest("Ann").client.owner_inDate();
    TestPlayer& game = Device();
    // The name is in use and the password is not its own, so this is a conflict and not a login.
    EXPECT_EQ(game.Status(calls::GuestSignUp("Ann", "other", "")), 409);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(game.Status(calls::GuestLogin("Ann", "guess", "")), 400);
    // The password is right, but after five wrong guesses even it is turned away, so the answer
    // tells a guesser nothing. A minute later the same call succeeds.
    EXPECT_EQ(game.Status(calls::GuestLogin("Ann", "secret of Ann", "")), 429);
    EXPECT_EQ(game.Status(calls::GetUserInfo()), 401);
    now_ += kTicksPerMinute;
    EXPECT_EQ(game.Status(calls::GuestLogin("Ann", "secret of Ann", "")), 200);
    EXPECT_EQ(game.client.owner_inDate(), owner);
}

TEST_P(ServiceTest, ALinkedIdentityLetsASecondDeviceInAndAStrangerNot) {
    TestPlayer& ann = Guest("Ann");
    const std::string token = IdentityToken(ann, "ann@example.org");
    EXPECT_EQ(ann.Status(calls::CheckFederatedUser(token, kGoogle)), 204);
    EXPECT_EQ(ann.Status(calls::ChangeCustomToFederation(token, kGoogle)), 204);
    // An identity belongs to one account, so Bob cannot link the one Ann holds.
    EXPECT_EQ(Guest("Bob").Status(calls::ChangeCustomToFederation(token, kGoogle)), 409);
    // Linking alone does not end the password login; here it still works.
    EXPECT_EQ(Device().Status(calls::GuestLogin("Ann", "secret of Ann", "")), 200);

    TestPlayer& stranger = Device();
    // An address is no proof of identity, and a token made for one provider does not count for
    // another.
    EXPECT_EQ(stranger.Status(calls::AuthorizeFederation("ann@example.org", kGoogle, "GOOGLE")), 400);
    EXPECT_EQ(stranger.Status(calls::AuthorizeFederation(token, FederationType::Apple, "apple")), 400);

    TestPlayer& tablet = Device();
    // The address is given in capitals and still leads to Ann's account, so letter case does not
    // matter.
    EXPECT_EQ(tablet.Status(
                  calls::AuthorizeFederation(IdentityToken(tablet, "ANN@example.org"), kGoogle, "GOOGLE")),
              200);
    const Row account = tablet.Ask(calls::GetUserInfo()).Record("row");
    EXPECT_EQ(TextOf(account, "nickname"), "Ann");
    EXPECT_EQ(TextOf(account, "federationId"), "ann@example.org");
    // The same login worked before the tablet signed in with the identity. From then on the
    // password no longer opens the account.
    EXPECT_EQ(stranger.Status(calls::GuestLogin("Ann", "secret of Ann", "")), 400);

    const auto guess = calls::SandboxIdentity(kGoogle, "ann@example.org", "wrong guess");
    // Five wrong passphrases are answered and the sixth is slowed down. The stranger's three
    // refusals above do not count towards this limit.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(stranger.Status(guess), 400);
    EXPECT_EQ(stranger.Status(guess), 429);
}

TEST_P(ServiceTest, NoSecretIsStoredInTheClear) {
    TestPlayer& game = Device();
    // The login name equals the password here, so the search below also fails if the name is
    // stored as it was typed.
    const auto session = game.Ask(calls::GuestSignUp("guest secret", "guest secret", ""));
    const std::string secrets[] = {"guest secret", kPassphrase, session.Text("token"),
                                   session.Text("refreshToken"), IdentityToken(game, "ann@example.org")};
    // SQLite may still hold recent writes in its write-ahead log, so both files have to be
    // searched.
    const std::string stored =
        *ReadFile(folder_.path() / "service.db") + *ReadFile(folder_.path() / "service.db-wal");
    // The address is stored readable. Finding it shows that the search covers the account's data;
    // otherwise the checks below could pass on files without it.
    ASSERT_TRUE(Contains(stored, "ann@example.org"));
    for (const std::string& secret : secrets) EXPECT_FALSE(Contains(stored, secret)) << secret;
}

TEST_P(ServiceTest, AnExpiredTokenIsRefreshedButNotAfterLogout) {
    TestPlayer& ann = Guest("Ann");
    // After 11 hours the access token still works; a further day, 35 hours in all, is too much.
    // The refusal has to contain the word accessToken, which makes the game refresh.
    now_ += 11 * kTicksPerHour;
    EXPECT_EQ(ann.Ask(calls::CheckAccessToken()).message(), "Success");
    now_ += kTicksPerDay;
    EXPECT_THAT(ann.Ask(calls::GetUserInfo()).message(), HasSubstr("accessToken"));
    EXPECT_TRUE(ann.Ask(calls::RefreshToken()).IsSuccess());
    EXPECT_TRUE(ann.Ask(calls::GetUserInfo()).IsSuccess());
    // Each refresh renews the refresh token, which expires when it goes unused.
    now_ += 29 * kTicksPerDay;
    EXPECT_TRUE(ann.Ask(calls::RefreshToken()).IsSuccess());
    // By now 58 days have passed since the first of these refreshes, which works only because each
    // one starts the term anew. After 31 days unused the token is gone, and a login is needed.
    now_ += 29 * kTicksPerDay;
    EXPECT_TRUE(ann.Ask(calls::RefreshToken()).IsSuccess());
    now_ += 31 * kTicksPerDay;
    EXPECT_EQ(ann.Ask(calls::RefreshToken()).status(), 410);
    ann.Ask(calls::GuestLogin("Ann", "secret of Ann", ""));

    EXPECT_TRUE(ann.Ask(calls::Logout()).IsSuccess());
    const ServerResponse refresh = ann.Ask(calls::RefreshToken());
    EXPECT_FALSE(refresh.IsSuccess());
    // The game would answer that word with another refresh, for ever.
    EXPECT_THAT(refresh.message(), Not(HasSubstr("accessToken")));
}

TEST_P(ServiceTest, MaintenanceTurnsPlayersAwayButTakesTheLastSave) {
    TestPlayer& ann = Guest("Ann");
    // Built before maintenance starts, so that the same save can be sent twice below.
    const auto save = calls::Update(ann.Change("user_profile", {{"stage", 9}}));
    desk_->SetMaintenance(true);
    // The game does not act on every refusal, so this one must not count as having told it.
    EXPECT_EQ(ann.Status(calls::GetUserInfo()), 401);
    // The save is refused with the word serverStatus and stored all the same, as the row read
    // below shows. Sent again, it succeeds, since the game has been told.
    const ServerResponse told = ann.Ask(save);
    EXPECT_EQ(told.status(), 401);
    EXPECT_EQ(told.error_code(), "BadUnauthorizedException");
    EXPECT_THAT(told.message(), HasSubstr("serverStatus"));
    // A game that was quitting sends no other.
    EXPECT_EQ(desk_->ReadRow("Ann", "user_profile"), R"({"stage":9})");
    EXPECT_TRUE(ann.Ask(save).IsSuccess());
    EXPECT_EQ(Device().Status(calls::GuestSignUp("Bob", "Bob", "")), 401);
    desk_->SetMaintenance(false);
    EXPECT_EQ(ann.Status(calls::ServerStatus()), 200);
}

TEST_P(ServiceTest, ABanHoldsAtSignUpSignInAndInPlay) {
    TestPlayer& ann = Guest("Ann");
    desk_->SetBanned("Ann", true);
    // Ann signed in before the ban, so it must reach sessions that are already open. Lifting it
    // makes the same session work again without a new login.
    EXPECT_EQ(ann.Status(calls::GetUserInfo()), 403);
    // The name exists, but the ban is answered first: 403 and not the 409 of a taken name.
    EXPECT_EQ(ann.Status(calls::GuestSignUp("Ann", "secret of Ann", "")), 403);
    EXPECT_EQ(ann.Status(calls::GuestLogin("Ann", "secret of Ann", "")), 403);
    desk_->SetBanned("Ann", false);
    EXPECT_EQ(ann.Status(calls::GetUserInfo()), 200);
}

TEST_P(ServiceTest, KeepsNicknamesUniqueAndCountriesByCode) {
    Guest("Ann");
    TestPlayer& bob = Guest("Bob");
    // Names clash whatever their case, so ann collides with Ann, while Bob may keep his own. The
    // ten Hangul syllables take 30 bytes and still pass, so the limit counts characters.
    const std::pair<const char*, int> names[] = {{"ann", 409}, {"Bob", 204}, {"가나다라마바사아자차", 204},
                                                 {"x", 400},   {"a b", 400}, {"abcdefghijk", 400}};
    for (const auto& [name, status] : names) {
        // The check and the actual change must agree on every name, or the game would offer one
        // that is then refused.
        EXPECT_EQ(bob.Status(calls::CheckNickname(name)), status) << name;
        EXPECT_EQ(bob.Status(calls::SetNickname(name)), status) << name;
    }

    const std::pair<int, const char*> countries[] = {
        {21, "KR"}, {140, "JP"}, {172, "TW"}, {196, "HU"}, {0, ""}};
    for (const auto& [number, code] : countries) {
        bob.Ask(calls::UpdateCountry(number));
        EXPECT_EQ(TextOf(bob.Ask(calls::GetUserInfo()).Record("row"), "countryCode"), code);
    }
    // Going from number to code and back must return the same number, so no two numbers may share
    // a code; 0 stands for no country and has the empty one.
    for (int number = 0; number <= 196; ++number)
        EXPECT_EQ(platform::CountryNumber(platform::CountryCode(number)), number);
}

TEST_P(ServiceTest, APaidNicknameIsStoredWithItsPriceOrNotAtAll) {
    Guest("Ann");
    TestPlayer& bob = Guest("Bob");
    ASSERT_TRUE(bob.Ask(calls::Update(bob.Change("user_inventory", {{"i_1", 500}}))).IsSuccess());
    // The update sets the balance to 0 instead of subtracting a price, so sending it again cannot
    // charge twice.
    const platform::RowUpdate paid = bob.Change("user_inventory", {{"i_1", 0}});
    // Payment and name travel in one transaction, so either both are stored or neither is.
    const auto rename = [&](const char* name) { return calls::Transaction({paid}, {.nickname = name}); };
    const auto nickname = [&] { return TextOf(bob.Ask(calls::GetUserInfo()).Record("row"), "nickname"); };

    const ServerResponse taken = bob.Ask(rename("ann"));
    EXPECT_EQ(taken.status(), 409);
    EXPECT_EQ(taken.kind(), protocol::ErrorKind::nickname_taken);
    // Neither the taken name nor the malformed one may cost anything: the old name and all 500
    // remain.
    EXPECT_EQ(bob.Status(rename("a b")), 400);
    EXPECT_EQ(nickname(), "Bob");
    EXPECT_EQ(bob.Stored("user_inventory").at("i_1"), 500);

    // The answer is lost, and the repeat is answered from what was stored.
    bob.faults.Inject(Fault::drop_answer, 0, 1);
    EXPECT_EQ(bob.Status(rename("Rob")), 204);
    EXPECT_EQ(nickname(), "Rob");
    EXPECT_EQ(bob.Stored("user_inventory").at("i_1"), 0);
    // A later save of the session names it again.
    EXPECT_EQ(bob.Status(rename("Rob")), 204);
    // The new name is reserved for others too, again whatever its case.
    EXPECT_EQ(Guest("Ann").Status(calls::CheckNickname("rob")), 409);
}

TEST_P(ServiceTest, WithdrawalDeletesTheAccountAndItsRows) {
    TestPlayer& ann = Guest("Ann");
    ann.Ask(calls::Insert("user_profile", {{"stage", 9}}));
    EXPECT_TRUE(ann.Ask(calls::PutPushToken("push")).IsSuccess());
    EXPECT_TRUE(ann.Ask(calls::Withdraw("")).IsSuccess());
    // A withdrawn account is refused with the same 400 as a wrong password.
    EXPECT_EQ(ann.Status(calls::GuestLogin("Ann", "secret of Ann", "")), 400);
    // The name is free again, and the new account under it must not inherit the rows of the old
    // one.
    EXPECT_THAT(Guest("Ann").Ask(calls::GetMyData("user_profile")).Rows(), testing::IsEmpty());
}

}  // namespace
}  // namespace ember
