/*
 * Builds the service that the tests run against and the players that use it. ServiceTest opens the
 * service either directly on a folder or behind an HTTP server on its own thread, and gives an
 * operator's desk the same folder and clock. A TestPlayer reaches it through a fault transport and
 * has a clock of its own, so moving the fixture's clock does not move a player's timers, nor the
 * other way round.
 */
#include "tests/service/service_fixture.h"

#include "apps/common/service_link.h"
#include "tests/backend/small_content.h"

namespace ember {

// The client talks through `faults`, so `faults` must be declared before it. Both read `now`
// through a lambda, so they see the time as Step moves it.
TestPlayer::TestPlayer(platform::Transport& transport)
    : faults(transport, [this] { return now; }), client(faults, [this] { return now; }) {
    client.StartQueue([this](const std::exception& error) { callback_errors.push_back(error.what()); });
    client.Initialize({.app_version = "1.0.0"}, {});
    client.PollAsync();
}

void TestPlayer::Step(std::chrono::seconds time) {
    // Time passes in steps of 250 ms with a poll after each, so Step(2s) polls eight times without
    // really waiting. One big jump would give timers only a single poll.
    for (const auto end = now + time; now < end;) {
        now += std::chrono::milliseconds(250);
        client.PollQueue();
        client.PollAsync();
        chat.Poll();
    }
}

bool TestPlayer::Settle(const std::function<bool()>& done) {
    // The limit is in real time, because `now` stands still here and would never reach it.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < give_up) {
        client.PollQueue();
        client.PollAsync();
        chat.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more, so that an answer arriving with the last poll still counts.
    return done();
}

bool TestPlayer::Join(std::string_view channel) {
    std::optional<platform::ChatError> answer;
    chat.JoinChannel(channel, [&](const platform::ChatError& error) { answer = error; });
    return Settle([&] { return answer.has_value(); }) && answer->IsSuccess();
}

std::vector<std::string> TestPlayer::BlockList() {
    // The outer optional tells whether an answer came, the inner one whether it holds a list. A
    // failure returns a marker entry, so that it cannot pass for an empty block list.
    std::optional<std::optional<std::vector<std::string>>> answer;
    chat.GetBlockList(
        [&](std::optional<std::vector<std::string>> nicknames) { answer = std::move(nicknames); });
    if (!Settle([&] { return answer.has_value(); }) || !*answer) return {"(not read)"};
    return **answer;
}

bool TestPlayer::Unblock(std::string_view nickname) {
    std::optional<bool> answer;
    chat.UnblockUser(nickname, [&](bool ok) { answer = ok; });
    return Settle([&] { return answer.has_value(); }) && *answer;
}

platform::RowUpdate TestPlayer::Change(const std::string& table, platform::TableParam param) {
    // The insert names no columns. Whether it makes the row or finds it, its answer carries the
    // inDate that the update needs.
    return {table, Ask(calls::Insert(table)).Text("inDate"), client.owner_inDate(), std::move(param)};
}

ServiceTest::ServiceTest() {
    // The server's thread may read this clock while a test moves it, which is why `now_` is
    // atomic.
    const auto clock = [this] { return now_.load(); };
    ServiceLink link{.threading = platform::Threading::none,
                     .data = folder_.path(),
                     .content = folder_.path(),
                     .utc_clock = clock};
    WriteSmallContent(link.content);
    // Only this route runs a server. Its URL is put into `link` before OpenService reads it.
    if (GetParam() == Route::http) {
        service_.emplace(
            backend::ServiceOptions{.folder = link.data, .clock = clock, .accept_sandbox_receipts = true});
        service_->Publish(link.content);
        server_.emplace(*service_, backend::HttpOptions{.listen = "127.0.0.1:0"});
        link.server = server_->Url();
        server_thread_ = std::thread([this] { server_->Run(); });
    }
    transport_ = OpenService(link);
    desk_.emplace(link.data, clock);
}

ServiceTest::~ServiceTest() {
    // The embedded route has no thread to end. Otherwise Run must be stopped before the join, and
    // the join must come before the std::thread is destroyed, which would end the program if it
    // were still joinable.
    if (!server_) return;
    server_->Stop();
    server_thread_.join();
}

TestPlayer& ServiceTest::Device() {
    // A deque does not move its elements when it grows at the end, so references handed out
    // earlier, and the `this` that a player's lambdas hold, stay valid.
    return players_.emplace_back(*transport_);
}

TestPlayer& ServiceTest::Guest(const std::string& name) {
    TestPlayer& player = Device();
    // The sign-up is not checked, so a test may call Guest twice with one name to get a second
    // device on the same account.
    player.Ask(calls::GuestSignUp(name, "secret of " + name, "SignUp"));
    EXPECT_EQ(player.Status(calls::GuestLogin(name, "secret of " + name, "Login")), 200);
    EXPECT_EQ(player.Status(calls::SetNickname(name)), 204);
    return player;
}

INSTANTIATE_TEST_SUITE_P(BothTransports, ServiceTest, testing::Values(Route::embedded, Route::http),
                         [](const auto& route) { return route.param == Route::http ? "http" : "embedded"; });

}  // namespace ember
