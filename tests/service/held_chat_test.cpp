// The server holds a chat poll open until its channel has news, and the game's client keeps one outstanding
// on a lane of its own.
#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include <atomic>
#include <thread>

#include "apps/server/http/http_server.h"
#include "base/numbers.h"
#include "base/scope_guard.h"
#include "base/text.h"
#include "platform/service/chat_client.h"
#include "platform/service/client_session.h"
#include "platform/service/http_transport.h"
#include "tests/support/temporary_folder.h"

namespace ember {
namespace {

using namespace std::chrono_literals;
using platform::ServerResponse;
using Clock = std::chrono::steady_clock;
namespace calls = platform::calls;

constexpr const char* kChannel = "English 1";

std::chrono::milliseconds Since(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

// Counts the chat polls that a game sends.
class CountingTransport : public platform::Transport {
public:
    explicit CountingTransport(std::unique_ptr<platform::Transport> inner) : inner_(std::move(inner)) {}

    std::future<protocol::Reply> Send(protocol::Request request, std::chrono::milliseconds limit) override {
        if (request.operation == protocol::kHeldOperation) ++polls;
        return inner_->Send(std::move(request), limit);
    }
    std::chrono::seconds LongestHold() const override { return inner_->LongestHold(); }

    std::atomic<int> polls = 0;

private:
    std::unique_ptr<platform::Transport> inner_;
};

// A game on the real clock, with the transport that the game uses to reach a server.
struct Game {
    Game(const std::string& url, const std::string& name)
        : transport(platform::MakeHttpTransport(url, platform::Threading::worker)), client(transport, [] {
              return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch());
          }) {
        client.StartQueue({});
        client.Initialize({.app_version = "1.0.0"}, {});
        Ask(calls::GuestSignUp(name, "secret of " + name, "SignUp"));
        Ask(calls::SetNickname(name));
        // Only a player who has played takes a seat.
        Ask(calls::Insert("user_profile", {{"level", 2}}));
        chat.on_chat = [this](const platform::ChatEvent& event) { heard.push_back(event.message); };
    }

    ServerResponse Ask(platform::Call call) { return client.Blocking(std::move(call)); }

    void Join() {
        std::optional<platform::ChatError> answer;
        chat.JoinChannel(kChannel, [&](const platform::ChatError& error) { answer = error; });
        for (const auto end = Clock::now() + 5s; !answer && Clock::now() < end;) {
            Frame();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(answer && answer->IsSuccess()) << (answer ? answer->reason : "no answer");
    }

    // As a frame does.
    void Frame() {
        client.PollQueue();
        client.PollAsync();
        chat.Poll();
    }

    CountingTransport transport;
    platform::ServiceClient client;
    platform::ChatClient chat{client};
    std::vector<std::string> heard;
};

// Frames every 5 ms until the condition holds or the time is up.
bool PlayUntil(std::vector<Game*> games, std::chrono::milliseconds limit, const std::function<bool()>& done) {
    for (const auto end = Clock::now() + limit; Clock::now() < end;) {
        for (Game* game : games) game->Frame();
        if (done()) return true;
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

void PlayFor(std::vector<Game*> games, std::chrono::milliseconds time) {
    PlayUntil(std::move(games), time, [] { return false; });
}

class HeldChat : public testing::Test {
protected:
    HeldChat()
        : service_({.folder = folder_.path(), .sign_ups_per_address = 100, .sign_ups_per_network = 100}),
          server_(service_, {.listen = "127.0.0.1:0"}),
          thread_([this] { server_.Run(); }) {}

    ~HeldChat() override {
        server_.Stop();
        thread_.join();
    }

    Game& NewGame(const std::string& name) { return games_.emplace_back(server_.Url(), name); }

    TemporaryFolder folder_;
    backend::Service service_;
    backend::HttpServer server_;
    std::thread thread_;
    std::deque<Game> games_;
};

TEST_F(HeldChat, AMessageArrivesAsSoonAsItIsSentAndAnIdlePollIsHeld) {
    Game& ann = NewGame("Ann");
    Game& bob = NewGame("Bob");
    ann.Join();
    bob.Join();
    // The first goes a second after joining, and is still held three seconds later, when asking once a
    // second would have taken three more.
    ASSERT_TRUE(PlayUntil({&ann, &bob}, 10s, [&] { return ann.transport.polls == 1; }));
    PlayFor({&ann, &bob}, 3s);
    EXPECT_EQ(ann.transport.polls, 1);

    // Held for up to 15 s, so that the message that comes before then came with the news.
    bob.chat.Send("hello");
    ASSERT_TRUE(PlayUntil({&ann, &bob}, 10s, [&] { return !ann.heard.empty() && !bob.heard.empty(); }));
    EXPECT_THAT(ann.heard, testing::ElementsAre("hello"));
    EXPECT_THAT(bob.heard, testing::ElementsAre("hello"));
}

TEST_F(HeldChat, AnIdlePollEndsAtItsBoundWithNothing) {
    Game& ann = NewGame("Ann");
    ann.Join();
    const auto start = Clock::now();
    const ServerResponse answer = ann.Ask(calls::PollChannel(kChannel, 0, 1s));
    // At its own bound, and well before the longest that the server holds any.
    EXPECT_GE(Since(start), 900ms);
    EXPECT_LT(Since(start), 10s);
    EXPECT_EQ(answer.status(), 200);
    EXPECT_TRUE(answer.Rows().empty());
}

TEST_F(HeldChat, ALeaveEndsTheHold) {
    Game& ann = NewGame("Ann");
    ann.Join();
    std::optional<ServerResponse> answer;
    ann.client.Async(calls::PollChannel(kChannel, 0, 15s),
                     [&](const ServerResponse& response) { answer = response; });
    PlayFor({&ann}, 300ms);
    ASSERT_FALSE(answer);

    // Well before its bound.
    ann.Ask(calls::LeaveChannel());
    ASSERT_TRUE(PlayUntil({&ann}, 10s, [&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->Rows().empty());
}

// A raw connection from an address of its own, which sends one request and then waits.
class RawConnection {
public:
    RawConnection(const std::string& url, std::uint32_t from) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in source{AF_INET, 0, {htonl(from)}};
        bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source);
        const sockaddr_in address{
            AF_INET, htons(Parse<int>(Split(url, ':').back())), {htonl(INADDR_LOOPBACK)}};
        if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot reach the server");
        }
    }
    RawConnection(const RawConnection&) = delete;
    ~RawConnection() { Close(); }

    void Send(const protocol::Request& request) {
        const std::string bytes =
            "POST /v1/" + request.operation + " HTTP/1.1\r\nAuthorization: Bearer " + request.token +
            "\r\nContent-Length: " + std::to_string(request.body.size()) + "\r\n\r\n" + request.body;
        send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

    // Whatever has come within the time.
    std::string Read(std::chrono::milliseconds patience) {
        const timeval wait{.tv_sec = patience.count() / 1000, .tv_usec = patience.count() % 1000 * 1000};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        char chunk[4096];
        const ssize_t size = recv(socket_, chunk, sizeof chunk, 0);
        return size > 0 ? std::string(chunk, size) : "";
    }

    void Close() {
        if (socket_ >= 0) close(std::exchange(socket_, -1));
    }

private:
    int socket_;
};

// A player who asks by hand, for its token, on a transport without a thread.
struct ByHand {
    ByHand(const std::string& url, const std::string& name)
        : transport(platform::MakeHttpTransport(url, platform::Threading::none)) {
        Ask(calls::GuestSignUp(name, "secret of " + name, "SignUp"));
        Ask(calls::SetNickname(name));
        Ask(calls::Insert("user_profile", {{"level", 2}}));
        Ask(calls::JoinChannel(kChannel));
    }

    ServerResponse Ask(const platform::Call& call) {
        const ServerResponse response(transport->Send(session.MakeRequest(call), 5s).get());
        session.Learn(call.kind, response);
        return response;
    }

    std::unique_ptr<platform::Transport> transport;
    platform::ClientSession session;
};

TEST(HeldChatConnection, AClosedConnectionEndsTheHoldAndFreesItsPlace) {
    const TemporaryFolder folder;
    backend::Service service({.folder = folder.path()});
    backend::HttpServer server(service, {.listen = "127.0.0.1:0", .connections_per_address = 2});
    const std::jthread thread([&] { server.Run(); });
    const ScopeGuard stop([&] { server.Stop(); });
    ByHand ann(server.Url(), "Ann");

    constexpr std::uint32_t kAddress = 0x7f030001;
    std::optional<RawConnection> held(std::in_place, server.Url(), kAddress);
    held->Send(ann.session.MakeRequest(calls::PollChannel(kChannel, 0, 15s)));
    EXPECT_EQ(held->Read(500ms), "") << "answered at once";
    const RawConnection idle(server.Url(), kAddress);
    const auto health = [&] {
        RawConnection asking(server.Url(), kAddress);
        asking.Send({.operation = "status", .body = "{}"});
        return asking.Read(1s).substr(0, 12);
    };
    EXPECT_EQ(health(), "") << "a third connection was let in";

    // Well before the poll's bound of 15 s.
    held.reset();
    const auto closed = Clock::now();
    std::string answer;
    while (answer.empty() && Since(closed) < 10s) answer = health();
    EXPECT_EQ(answer, "HTTP/1.1 200");
}

TEST_F(HeldChat, ManyHeldPollsDoNotDelaySaves) {
    std::vector<Game*> listeners;
    for (int i = 0; i < 20; ++i) {
        listeners.push_back(&NewGame(fmt::format("Listener{}", i)));
        listeners.back()->Join();
    }
    Game& ann = NewGame("Ann");
    const auto polls = [&] {
        int sent = 0;
        for (Game* game : listeners) sent += game->transport.polls;
        return sent;
    };
    // Each sends its first a second after joining.
    ASSERT_TRUE(PlayUntil(listeners, 5s, [&] { return polls() == 20; }));
    PlayFor(listeners, 100ms);
    const int held = polls();
    EXPECT_EQ(held, 20);

    // A save that waited behind the polls would be answered once they end, at their bound.
    const std::string row = ann.Ask(calls::Insert("user_quest")).Text("inDate");
    for (int save = 1; save <= 20; ++save) {
        ASSERT_EQ(
            ann.Ask(calls::Update({"user_quest", row, ann.client.owner_inDate(), {{"done", save}}})).status(),
            204);
    }
    PlayFor(listeners, 100ms);
    EXPECT_EQ(polls(), held) << "a held poll was answered before the saves were";
}

}  // namespace
}  // namespace ember
