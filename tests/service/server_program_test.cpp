/*
 * Runs the server program as a separate process on a temporary folder and talks to it over HTTP as
 * a signed-in guest. One test kills it in the middle of transactions again and again and checks
 * the stored rows after each restart. The other runs operator commands as further processes on the
 * same folder and checks that the running server obeys them.
 */
#include "platform/service/grant.h"
#include "platform/service/http_transport.h"
#include "platform/service/receipt.h"
#include "rules/rankings.h"
#include "tests/backend/small_content.h"
#include "tests/service/service_fixture.h"
#include "tests/support/server_process.h"

namespace ember {
namespace {

using platform::IntOf;

// The real program on a folder, and a guest signed in to it.
struct Serving {
    // The order of the members matters: the process must be up to give its URL, the transport
    // needs that URL, and the player needs the transport. Port 0 lets the system choose a free
    // port, so the address is known only from ReadUrl.
    explicit Serving(const std::filesystem::path& folder)
        : process({"serve", "--data", folder, "--content", folder, "--listen", "127.0.0.1:0"}),
          transport(platform::MakeHttpTransport(process.ReadUrl(), platform::Threading::none)),
          player(*transport) {
        // The result is not checked, because on a folder that was served before the account is
        // already there. The login after it must succeed either way.
        player.Ask(calls::GuestSignUp("ann", "secret", ""));
        EXPECT_EQ(player.Status(calls::GuestLogin("ann", "secret", "")), 200);
    }

    ServerProcess process;
    std::unique_ptr<platform::Transport> transport;
    TestPlayer player;
};

TEST(ServerProgram, KilledDuringWritesItLosesNoAnsweredOneAndLeavesNoHalf) {
    const TemporaryFolder folder;
    WriteSmallContent(folder.path());
    int answered = 0;
    for (int round = 0; round < 20; ++round) {
        Serving serving(folder.path());
        TestPlayer& player = serving.player;
        std::vector updates = {player.Change("user_inventory", {}), player.Change("user_weapon", {})};
        const int stored = IntOf(player.Stored("user_inventory"), "n");
        // One transaction writes the same `n` to both tables, so different numbers would mean that
        // half of it was stored.
        ASSERT_EQ(IntOf(player.Stored("user_weapon"), "n"), stored);
        // The kill may fall between the commit and the answer. If 41 was the last answered write,
        // the folder may hold 41 or 42, but 40 would be a lost write and 43 one never sent.
        ASSERT_THAT(stored, testing::AnyOf(answered, answered + 1));

        // The thread is declared after `serving`, so it is joined before the process object goes.
        // The delay grows from 20 ms in round 0 to about 80 ms in round 19, which moves the kill
        // to different points of the writing.
        const std::jthread killer([&] {
            std::this_thread::sleep_for(std::chrono::microseconds(20'000 + 3137 * round));
            serving.process.Signal(SIGKILL);
        });
        // Counting resumes from what is stored, which takes in a write that was committed but not
        // answered. A failed call breaks out before the increment, so `answered` stays at the last
        // confirmed number.
        for (answered = stored;; ++answered) {
            for (auto& update : updates)
                update.param = {{"n", answered + 1}, {"pad", std::string(3000, 'a' + answered % 26)}};
            if (!player.Ask(calls::Transaction(updates)).IsSuccess()) break;
        }
    }
    // Without an answered write the rounds would have proved nothing.
    EXPECT_GT(answered, 0);
}

TEST(ServerProgram, OperatorCommandsReachARunningServer) {
    const TemporaryFolder folder;
    WriteSmallContent(folder.path());
    const auto run = [&](const std::string& line) {
        return ServerProcess(Words(line + " --data " + folder.path().string())).Wait();
    };
    // The folder has content, but no server has run on it yet.
    EXPECT_EQ(run("maintenance on"), 1) << "a folder without a database";

    Serving serving(folder.path());
    TestPlayer& ann = serving.player;
    ann.Ask(calls::SetNickname("Ann"));
    ann.Ask(calls::Update(ann.Change("user_profile", {{"level", 2}})));
    // Port 0 rules out a clash of addresses, so the refusal comes from the folder that is already
    // being served.
    EXPECT_EQ(run("serve --listen 127.0.0.1:0"), 1);
    EXPECT_EQ(run("mail --to Nobody --title Hi --goods 1:5"), 1);
    EXPECT_EQ(run("mail --to Ann --title Hi --goods 1:-5"), 1);
    EXPECT_EQ(run("mail --to Ann --title Hi --goods 1:5"), 0);
    EXPECT_EQ(run("mail --all --title Hi --goods 2:5"), 0);
    // Two letters, one sent to Ann and one sent to everybody: the two refused commands before them
    // left none.
    EXPECT_EQ(ann.Ask(calls::GetPostList(50)).Rows("fromAdmin").size(), 2u);
    EXPECT_EQ(run("coupon --goods 1:5 --goods 2:7 GIFT"), 0);
    EXPECT_EQ(ReadGrants(ann.Ask(calls::UseCoupon("GIFT"))).at(0).items.size(), 2u);
    EXPECT_EQ(run("latest-version 2.0"), 0);
    EXPECT_EQ(ann.Ask(calls::LatestVersion()).Text("version"), "2.0");
    EXPECT_EQ(run("reset-ranking damage"), 0);
    EXPECT_EQ(ann.Status(calls::UpdateScore(kDamageRanking.id, "user_ranking", "", {})), 428);

    // The order counts: a ban or maintenance is lifted before the next begins, so a refusal comes
    // from the command just run.
    const std::pair<const char*, int> chat_status_after[] = {
        {"ban Ann", 403},          {"unban Ann", 204},      {"ban Ann --chat", 403},
        {"unban Ann --chat", 204}, {"maintenance on", 401}, {"maintenance off", 204}};
    for (const auto& [command, status] : chat_status_after) {
        EXPECT_EQ(run(command), 0);
        EXPECT_EQ(ann.Status(calls::SendChat("English 1", "hi")), status) << command;
    }

    const TemporaryFolder copy;
    EXPECT_EQ(run("backup " + (copy.path() / "service.db").string()), 0);
    // The copy opens as a folder of its own, and the 1 is its single account, Ann's.
    EXPECT_EQ(backend::Operator(copy.path()).SendMailToAll({.goods = {1, 1}}), 1);

    // The program was started without any option to accept sandbox receipts, unlike the service
    // that the fixture builds for its HTTP route.
    const auto purchase =
        calls::ValidateReceipt(platform::StoreKind::Apple, platform::MakeSandboxReceipt("gems", "1"), "");
    EXPECT_EQ(ReadReceiptVerdict(ann.Ask(purchase)), platform::ReceiptVerdict::rejected);
    serving.process.Signal(SIGTERM);
    EXPECT_EQ(serving.process.Wait(), 0);
}

}  // namespace
}  // namespace ember
