#include <poll.h>

#include <atomic>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "backend/operator.h"
#include "backend/storage/schema.h"
#include "base/files.h"
#include "tests/service/http_rig.h"
#include "tests/service/service_fixture.h"

namespace ember {
namespace {

TEST(HttpServer, RefusesOrDropsBadConnectionsAndCarriesOn) {
    const TemporaryFolder folder;
    backend::Service service({.folder = folder.path()});
    backend::HttpServer server(service, {"127.0.0.1:0", std::chrono::milliseconds(300)});
    const std::jthread thread([&] { server.Run(); });
    const ScopeGuard stop([&] { server.Stop(); });

    const std::string post = "POST /v1/status HTTP/1.1\r\n";
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {post + "Content-Le", ""},
        {post + "Content-Length: 50\r\n\r\n{", ""},
        {"\x16\x03\x01 not HTTP\r\n\r\n", "HTTP/1.1 400"},
        {post + "Content-Length: -1\r\n\r\n", "HTTP/1.1 400"},
        {post + "Content-Length: 1\r\n\r\n{", "HTTP/1.1 400"},
        {post + "Content-Length: 99999999999\r\n\r\n", "HTTP/1.1 413"},
        // More than its operation can take, refused before it is read.
        {post + "Content-Length: 5000\r\n\r\n", "HTTP/1.1 413"},
        {"POST /v1/rows/write HTTP/1.1\r\nContent-Length: 400000\r\n\r\n", "HTTP/1.1 413"},
        {post + "Transfer-Encoding: chunked\r\n\r\nFFFFFFF\r\n", "HTTP/1.1 413"},
        {post + "X: " + std::string(9000, 'x'), "HTTP/1.1 413"},
        {"GET /../service.db HTTP/1.1\r\n\r\n", "HTTP/1.1 404"},
        {"GET /health HTTP/1.1\r\n\r\n", "HTTP/1.1 200"},
    };
    // Left open, so that an idle connection is closed by the server.
    for (const auto& [request, status_line] : cases) {
        const auto answer = RawExchange(server.Url(), request, false);
        ASSERT_TRUE(answer) << "left open: " << request.substr(0, 70);
        EXPECT_EQ(answer->substr(0, 12), status_line) << request.substr(0, 70);
    }
}

// Half a request from an address, held open until the server closes it.
class HalfSent {
public:
    static constexpr std::string_view kHalfHeader = "POST /v1/status HTTP/1.1\r\nHost: a";

    HalfSent(const std::string& url, std::uint32_t from, std::string_view half = kHalfHeader)
        : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        const timeval patience{.tv_sec = 5};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const sockaddr_in source{AF_INET, 0, {htonl(from)}};
        bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source);
        const sockaddr_in address{
            AF_INET, htons(Parse<int>(Split(url, ':').back())), {htonl(INADDR_LOOPBACK)}};
        if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot reach the server");
        }
        Send(half);
    }
    HalfSent(const HalfSent&) = delete;
    ~HalfSent() { close(socket_); }

    void Send(std::string_view more) const { send(socket_, more.data(), more.size(), MSG_NOSIGNAL); }
    int Descriptor() const { return socket_; }

    // Waits up to 5 s. What was sent and never read makes the close a reset.
    bool IsClosed() const {
        char byte;
        const ssize_t size = recv(socket_, &byte, 1, 0);
        return size == 0 || (size < 0 && errno == ECONNRESET);
    }

    // What the server has said within the time, if anything; a close says "closed".
    std::string Heard(std::chrono::milliseconds wait) const {
        pollfd ready{socket_, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(wait.count())) <= 0) return "";
        char chunk[256];
        const ssize_t size = recv(socket_, chunk, sizeof chunk, MSG_DONTWAIT);
        return size > 0 ? std::string(chunk, size) : "closed";
    }

private:
    int socket_;
};

std::string TokenOf(const protocol::Reply& reply) {
    return nlohmann::json::parse(reply.body).at("token");
}

// The real server over a service that is empty, or where one player has signed up, running while this lives.
class Serving {
public:
    enum class Players { none, one };

    explicit Serving(const backend::HttpOptions& options, Players players = Players::none)
        : player(players == Players::one ? TokenOf(service_.Handle({"guest/sign-up", "", 0,
                                                                    R"({"id": "player", "password": "a"})"}))
                                         : ""),
          server_(service_, options) {}
    Serving(const Serving&) = delete;
    ~Serving() { server_.Stop(); }

    std::string Url() const { return server_.Url(); }
    std::filesystem::path Folder() const { return folder_.path(); }

private:
    TemporaryFolder folder_;
    backend::Service service_{{.folder = folder_.path()}};

public:
    // The player's token, signed up before the server runs.
    const std::string player;

private:
    backend::HttpServer server_;
    std::jthread thread_{[this] { server_.Run(); }};
};

TEST(HttpServer, NoAddressHoldsMoreThanItsShareAndTheIdleMakeWay) {
    const Serving server({.listen = "127.0.0.1:0", .connections_per_address = 3, .max_connections = 6});
    const auto health = [&] {
        return RawExchange(server.Url(), "GET /health HTTP/1.1\r\n\r\n").value_or("");
    };

    std::deque<HalfSent> held;
    for (int i = 0; i < 4; ++i) held.emplace_back(server.Url(), 0x7f020001);
    EXPECT_TRUE(held.back().IsClosed());
    held.pop_back();
    for (std::uint32_t from = 0x7f020002; from < 0x7f020005; ++from) held.emplace_back(server.Url(), from);
    // With all six held, the one that has waited longest makes way.
    EXPECT_THAT(health(), testing::StartsWith("HTTP/1.1 200"));
    EXPECT_TRUE(held.front().IsClosed());
}

TEST(HttpServer, AtTheLimitTheAddressThatHoldsTheMostMakesWayWhateverItsConnectionsWaitFor) {
    const Serving server({.listen = "127.0.0.1:0", .connections_per_address = 4, .max_connections = 6});

    const std::string_view withheld = "POST /v1/chat/send HTTP/1.1\r\nContent-Length: 100\r\n\r\n{";
    std::deque<HalfSent> held;
    held.emplace_back(server.Url(), 0x7f030001);
    for (int i = 0; i < 4; ++i) held.emplace_back(server.Url(), 0x7f030002, withheld);
    held.emplace_back(server.Url(), 0x7f030003, withheld);
    EXPECT_THAT(RawExchange(server.Url(), "GET /health HTTP/1.1\r\n\r\n").value_or(""),
                testing::StartsWith("HTTP/1.1 200"));
    EXPECT_TRUE(held[1].IsClosed()) << "the oldest body withheld by the address that holds the most";
    EXPECT_EQ(held[0].Heard(std::chrono::milliseconds(200)), "");
    EXPECT_EQ(held[2].Heard(std::chrono::milliseconds(0)), "");
}

// Behind a proxy every connection comes from the proxy's address, so at the limit the oldest that waits makes
// way for a newcomer.
TEST(HttpServer, BehindAProxyTheOldestWaitingConnectionMakesWayAtTheLimit) {
    const Serving server({.listen = "127.0.0.1:0", .behind_proxy = true, .max_connections = 4});
    constexpr std::uint32_t kProxy = 0x7f050001;
    std::deque<HalfSent> held;
    for (int i = 0; i < 4; ++i) held.emplace_back(server.Url(), kProxy);
    const HalfSent newcomer(server.Url(), kProxy, "GET /health HTTP/1.1\r\n\r\n");
    EXPECT_THAT(newcomer.Heard(std::chrono::seconds(10)), testing::StartsWith("HTTP/1.1 200"));
    EXPECT_TRUE(held[0].IsClosed());
    EXPECT_EQ(held[1].Heard(std::chrono::milliseconds(200)), "");
}

// A connection whose request waits for its turn in a batch waits as any other, and makes way at the limit, so
// that no address keeps newcomers out by keeping all its connections asking.
TEST(HttpServer, AtTheLimitAConnectionWhoseRequestWaitsForItsTurnMakesWay) {
    const Serving server({.listen = "127.0.0.1:0", .max_connections = 4});
    // While another connection writes, the batches wait for it, and the requests behind them for their turn.
    backend::Database outside(backend::DatabaseFile(server.Folder()), backend::Database::Mode::existing);
    outside.RunScript("BEGIN IMMEDIATE");
    std::deque<HalfSent> asking;
    for (int i = 0; i < 4; ++i) {
        const std::string body = fmt::format(R"({{"id": "guest {}", "password": "a"}})", i);
        asking.emplace_back(server.Url(), 0x7f080001,
                            fmt::format("POST /v1/guest/sign-up HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}",
                                        body.size(), body));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const HalfSent newcomer(server.Url(), 0x7f080002);
    EXPECT_EQ(newcomer.Heard(std::chrono::milliseconds(300)), "") << "the newcomer is let in";
    outside.RunScript("ROLLBACK");
    // One made way, and the others, the one in the batch that waited among them, are answered.
    int closed = 0;
    int answered = 0;
    for (const HalfSent& one : asking) {
        const std::string heard = one.Heard(std::chrono::seconds(10));
        closed += heard == "closed";
        answered += heard.starts_with("HTTP/1.1 201");
    }
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(answered, 3);
}

// Behind a proxy a sign-up counts against the address that the proxy forwards, with or without its port, and
// one whose address cannot be read against the proxy's own: none escapes the bound of ten at once.
TEST(HttpServer, BehindAProxyEverySignUpCountsAgainstAnAddress) {
    const Serving server({.listen = "127.0.0.1:0", .behind_proxy = true});
    int guests = 0;
    std::uint32_t proxy = 0x7f060000;
    const auto sign_up = [&](const std::string& forwarded) {
        const std::string body = fmt::format(R"({{"id": "guest {}", "password": "a"}})", ++guests);
        // From the proxy, which is one address.
        const HalfSent request(
            server.Url(), proxy,
            fmt::format("POST /v1/guest/sign-up HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}", forwarded,
                        body.size(), body));
        const std::string answer = request.Heard(std::chrono::seconds(10));
        return answer.substr(0, answer.find("\r\n"));
    };
    for (const std::string& forwarded :
         {"", "X-Forwarded-For: unknown\r\n", "X-Forwarded-For: 10.0.0.1, 192.0.2.7:{}\r\n",
          "X-Forwarded-For: [2001:db8::7]:{}\r\n"}) {
        SCOPED_TRACE(forwarded);
        // Each from a proxy of its own.
        ++proxy;
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(sign_up(fmt::format(fmt::runtime(forwarded), 5000 + i)), "HTTP/1.1 201 Created");
        EXPECT_EQ(sign_up(fmt::format(fmt::runtime(forwarded), 6000)), "HTTP/1.1 429 Too Many Requests");
    }
}

// Sign-ins that wait for their hash are bounded from one network and from all; beyond that, each is told at
// once when to come back, and every one is answered.
TEST(HttpServer, SignInsBeyondWhatMayWaitForAHashAreToldToComeBack) {
    const struct {
        const char* what;
        backend::HttpOptions options;
        const char* forwarded;
    } cases[] = {
        {"from one network",
         {.listen = "127.0.0.1:0", .behind_proxy = true, .sign_ins_per_network = 1},
         "10.0.0.{}"},
        {"from many networks",
         {.listen = "127.0.0.1:0", .behind_proxy = true, .sign_in_work = std::chrono::milliseconds(1)},
         "10.0.{}.1"},
    };
    for (const auto& [what, options, forwarded] : cases) {
        SCOPED_TRACE(what);
        const Serving server(options);
        // New passphrases, each a slow hash, all at once.
        std::deque<HalfSent> asking;
        for (int i = 1; i <= 8; ++i) {
            const std::string body = nlohmann::json{{"federation", "google"},
                                                    {"address", fmt::format("p{}@example.org", i)},
                                                    {"passphrase", "long enough"}}
                                         .dump();
            asking.emplace_back(server.Url(), 0x7f080001,
                                fmt::format("POST /v1/identity/token HTTP/1.1\r\nX-Forwarded-For: {}\r\n"
                                            "Content-Length: {}\r\n\r\n{}",
                                            fmt::format(fmt::runtime(forwarded), i), body.size(), body));
        }
        int taken = 0, refused = 0;
        for (const HalfSent& request : asking) {
            const std::string answer = request.Heard(std::chrono::seconds(5));
            if (answer.starts_with("HTTP/1.1 200")) ++taken;
            if (answer.starts_with("HTTP/1.1 429")) {
                ++refused;
                EXPECT_THAT(answer, testing::HasSubstr("\r\nRetry-After: 1\r\n"));
            }
        }
        EXPECT_EQ(taken + refused, 8);
        EXPECT_GE(taken, 1);
        EXPECT_GE(refused, 1);
    }
}

// What is no call is answered at once, and its body never read, however much of it is announced.
TEST(HttpServer, ABodyThatIsNoCallIsNotRead) {
    const Serving server({.listen = "127.0.0.1:0"});
    for (const char* start : {"GET /v1/rows/write", "PUT /v1/rows/write", "POST /rows/write"}) {
        SCOPED_TRACE(start);
        const HalfSent request(server.Url(), 0x7f070001,
                               fmt::format("{} HTTP/1.1\r\nContent-Length: 300000\r\n\r\n{{", start));
        EXPECT_THAT(request.Heard(std::chrono::seconds(10)), testing::StartsWith("HTTP/1.1 404"));
    }
}

// At the limit, connections that end on their own while newcomers make room: one that is going away
// must not be taken off the waiting list twice, by the newcomer and by itself.
TEST(HttpServer, ConnectionsEndingAtTheLimitWhileOthersMakeRoomLeaveTheServerWhole) {
    const Serving server({.listen = "127.0.0.1:0", .connections_per_address = 64, .max_connections = 8});

    const sockaddr_in address{
        AF_INET, htons(Parse<int>(Split(server.Url(), ':').back())), {htonl(INADDR_LOOPBACK)}};
    const auto churn = [&](std::uint32_t from) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
        while (std::chrono::steady_clock::now() < until) {
            const int connection = socket(AF_INET, SOCK_STREAM, 0);
            const sockaddr_in source{AF_INET, 0, {htonl(from)}};
            bind(connection, reinterpret_cast<const sockaddr*>(&source), sizeof source);
            if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
                send(connection, HalfSent::kHalfHeader.data(), HalfSent::kHalfHeader.size(), MSG_NOSIGNAL);
            }
            close(connection);
        }
    };
    {
        std::vector<std::jthread> crowd;
        for (std::uint32_t from = 0x7f040001; from < 0x7f040007; ++from) crowd.emplace_back(churn, from);
    }
    EXPECT_THAT(RawExchange(server.Url(), "GET /health HTTP/1.1\r\n\r\n").value_or(""),
                testing::StartsWith("HTTP/1.1 200"));
}

// A request as the game sends it, but its last byte.
std::string AllButTheLastByte(const protocol::Request& request) {
    return fmt::format("POST /v1/{} HTTP/1.1\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}",
                       request.operation, request.token, request.body.size(),
                       std::string_view(request.body).substr(0, request.body.size() - 1));
}

// No address, account or token holds more than its share of the room for large bodies, and the last of it is
// kept for players who hold none: one account that holds all it may from many addresses leaves room for the
// saves of everyone else, the game's largest of which is above 16 KiB.
TEST(HttpServer, NoAddressOrAccountHoldsAllTheRoomForLargeBodies) {
    const Serving server({.listen = "127.0.0.1:0"}, Serving::Players::one);
    const std::string sign_up = R"({"id": "other", "password": "a"})";
    const std::string signed_up =
        RawExchange(server.Url(), AllButTheLastByte({"guest/sign-up", "", 0, sign_up}) + "}").value_or("");
    const std::string other =
        nlohmann::json::parse(signed_up.substr(signed_up.find("\r\n\r\n") + 4)).at("token");

    // From each of 20 addresses, nine near what a save may hold and five just large, with a good token, all
    // withheld but the first byte: each address has room for them all, and together they have more than all.
    const auto large = [&](std::size_t size) {
        return fmt::format(
            "POST /v1/rows/write HTTP/1.1\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{{",
            server.player, size);
    };
    std::deque<HalfSent> held;
    std::vector<std::size_t> sizes;
    for (std::uint32_t from = 0x7f040001; from < 0x7f040001 + 20; ++from) {
        for (int i = 0; i < 14; ++i) {
            sizes.push_back(i < 9 ? 327'000 : (16 << 10) + 1);
            held.emplace_back(server.Url(), from, large(sizes.back()));
        }
    }
    // What the account holds once each body has been refused or taken up.
    std::vector<bool> refused(held.size());
    const auto holds = [&] {
        std::size_t bytes = 0;
        for (std::size_t i = 0; i < held.size(); ++i) {
            if (!refused[i])
                refused[i] = held[i].Heard(std::chrono::milliseconds(0)).starts_with("HTTP/1.1 429");
            bytes += refused[i] ? 0 : sizes[i];
        }
        return bytes;
    };
    constexpr std::size_t kShare = 3 << 20;
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         holds() > kShare && std::chrono::steady_clock::now() < until;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_LE(holds(), kShare);
    EXPECT_GT(holds(), kShare - 327'000) << "it holds all it may";

    const std::string body = fmt::format(R"({{"updates": [], "pad": "{}"}})", std::string(20 << 10, 'x'));
    for (int save = 1; save <= 5; ++save) {
        const auto answer = RawExchange(
            server.Url(),
            fmt::format("POST /v1/rows/write HTTP/1.1\r\nAuthorization: Bearer {}\r\nSequence: {}\r\n"
                        "Content-Length: {}\r\n\r\n{}",
                        other, save, body.size(), body));
        EXPECT_THAT(answer.value_or(""), testing::StartsWith("HTTP/1.1 204")) << "save " << save;
    }
}

// Answers over 16 KiB that their reader does not take stay counted until it does, so that an address that
// takes none holds no more than its share of them; and a connection whose reader takes nothing for the idle
// limit is reset, rather than closed and left to the kernel with what it could not send.
TEST(HttpServer, AnswersThatAreNotTakenAreBoundByAddressAndEndInAReset) {
    const TemporaryFolder folder;
    backend::Service service({.folder = folder.path()});
    service.Publish(BuiltContentFolder());
    // The largest table, some 700 KB to read.
    const auto rows_of = [&](const std::string& id) {
        return nlohmann::json::parse(
                   service.Handle({"chart", "", 0, fmt::format(R"({{"id": "{}"}})", id)}).body)
            .at("rows");
    };
    std::string largest;
    std::size_t size = 0;
    for (const auto& row : rows_of(rows_of("1").at(0).at("file_id").at("S"))) {
        const std::string id = row.at("file_id").at("S");
        const std::size_t its =
            service.Handle({"chart", "", 0, fmt::format(R"({{"id": "{}"}})", id)}).body.size();
        if (its > size) std::tie(largest, size) = std::pair(id, its);
    }
    ASSERT_GT(size, 300'000u);
    backend::HttpServer server(service, {.listen = "127.0.0.1:0", .idle_limit = std::chrono::seconds(1)});
    const std::jthread thread([&] { server.Run(); });
    const ScopeGuard stop([&] { server.Stop(); });

    const std::string body = fmt::format(R"({{"id": "{}"}})", largest);
    const std::string ask =
        fmt::format("POST /v1/chart HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
    // Readers that take next to nothing: the kernel's room for what they have not read is the least it gives.
    const auto reader = [&](std::uint32_t from) {
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        const int least = 1;
        setsockopt(connection, SOL_SOCKET, SO_RCVBUF, &least, sizeof least);
        const sockaddr_in source{AF_INET, 0, {htonl(from)}};
        bind(connection, reinterpret_cast<const sockaddr*>(&source), sizeof source);
        const sockaddr_in address{
            AF_INET, htons(Parse<int>(Split(server.Url(), ':').back())), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        send(connection, ask.data(), ask.size(), MSG_NOSIGNAL);
        return connection;
    };
    std::vector<int> readers;
    const ScopeGuard closer([&] {
        for (const int connection : readers) close(connection);
    });
    for (int i = 0; i < 8; ++i) readers.push_back(reader(0x7f090001));
    std::vector<int> answered;
    int refused = 0;
    for (const int connection : readers) {
        pollfd ready{connection, POLLIN, 0};
        ASSERT_EQ(poll(&ready, 1, 10'000), 1);
        char start[12];
        ASSERT_EQ(recv(connection, start, sizeof start, 0), 12);
        const std::string_view status(start, sizeof start);
        if (status == "HTTP/1.1 200") answered.push_back(connection);
        refused += status == "HTTP/1.1 429";
    }
    // The address's share is 2 MiB, of which the kernel's room for what they have not read takes a little.
    constexpr std::size_t kShare = 2 << 20;
    EXPECT_GE(answered.size(), kShare / size);
    EXPECT_LE(answered.size(), kShare / (size - (64 << 10)));
    EXPECT_EQ(refused, std::ssize(readers) - std::ssize(answered));
    EXPECT_THAT(RawExchange(server.Url(), ask).value_or(""), testing::StartsWith("HTTP/1.1 200"))
        << "another address has its own share";

    // Each that was answered and takes no more is reset once the idle limit has passed.
    for (const int connection : answered) {
        pollfd ended{connection, POLLRDHUP, 0};
        ASSERT_EQ(poll(&ended, 1, 10'000), 1) << "left open";
        EXPECT_TRUE(ended.revents & (POLLERR | POLLHUP)) << "not reset but closed";
    }
}

TEST(HttpServer, PlainReadsAreAnsweredInTurnAndNotInTheOrderTheyCame) {
    const TemporaryFolder folder;
    backend::Service service({.folder = folder.path()});
    const std::string hog =
        TokenOf(service.Handle({"guest/sign-up", "", 0, R"({"id": "hog", "password": "a"})"}));
    const std::string player =
        TokenOf(service.Handle({"guest/sign-up", "", 0, R"({"id": "player", "password": "a"})"}));
    // A row near its bound, so that each read of it takes a while.
    nlohmann::json columns;
    for (int i = 0; i < 7; ++i) columns[fmt::format("c{}", i)]["S"] = std::string(3900, 'x');
    const nlohmann::json insert{{"table", "user_profile"}, {"columns", columns}};
    ASSERT_EQ(service.Handle({"rows/insert", hog, 1, insert.dump()}).status, 201);
    backend::HttpServer server(service, {.listen = "127.0.0.1:0"});
    const std::jthread thread([&] { server.Run(); });
    const ScopeGuard stop([&] { server.Stop(); });

    // The hog's reads all come first, on as many connections as an address may hold but a few.
    const std::string read_row = R"({"table": "user_profile"})";
    std::deque<HalfSent> askers;
    for (int i = 0; i < 60; ++i)
        askers.emplace_back(server.Url(), 0x7f050001, AllButTheLastByte({"rows/get", hog, 0, read_row}));
    askers.emplace_back(server.Url(), 0x7f050002, AllButTheLastByte({"rows/get", player, 0, read_row}));
    for (const HalfSent& asker : askers) asker.Send("}");

    // The order of the first bytes of the answers.
    std::vector<std::size_t> answered;
    std::vector<pollfd> waiting;
    for (const HalfSent& asker : askers) waiting.push_back({asker.Descriptor(), POLLIN, 0});
    while (answered.size() < askers.size() && poll(waiting.data(), waiting.size(), 5000) > 0) {
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            if (waiting[i].fd < 0 || !(waiting[i].revents & POLLIN)) continue;
            char start[12];
            ASSERT_EQ(recv(waiting[i].fd, start, sizeof start, 0), 12);
            EXPECT_EQ(std::string_view(start, 12), "HTTP/1.1 200");
            answered.push_back(i);
            waiting[i].fd = -1;
        }
    }
    ASSERT_EQ(answered.size(), askers.size());
    const auto before = std::ranges::find(answered, askers.size() - 1) - answered.begin();
    // In the order they came, the player's would be the last. In turn it goes in the next round, beside one
    // of the hog's, and the hog's answers that were under way may come first: some ten, and on a loaded
    // machine, where the player's last byte is read late, up to some twenty.
    EXPECT_LT(before, 30) << "answers before the player's";
}

// A made-up token costs a look-up and no more: its large body is not read, and a small one is read only to
// keep the connection. A good one is read as before.
TEST(HttpServer, ABodyIsReadOnlyOnceItsTokenIsGood) {
    const Serving server({.listen = "127.0.0.1:0"}, Serving::Players::one);
    const std::string& player = server.player;

    const auto header = [](std::string_view token, std::size_t size) {
        return fmt::format(
            "POST /v1/rows/write HTTP/1.1\r\nAuthorization: Bearer {}\r\nSequence: 1\r\nContent-Length: "
            "{}\r\n\r\n",
            token, size);
    };
    // Large bodies, withheld but their first byte.
    const HalfSent made_up(server.Url(), 0x7f060001, header("made-up", 300'000) + "{");
    const HalfSent good(server.Url(), 0x7f060002, header(player, 300'000) + "{");
    EXPECT_THAT(made_up.Heard(std::chrono::seconds(10)), testing::StartsWith("HTTP/1.1 401"));
    EXPECT_EQ(good.Heard(std::chrono::milliseconds(300)), "") << "its body is awaited";

    const std::string small = R"({"updates": []})";
    const auto answers =
        RawExchange(server.Url(), header("made-up", small.size()) + small + "GET /health HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(answers);
    EXPECT_THAT(*answers, testing::StartsWith("HTTP/1.1 401"));
    EXPECT_THAT(*answers, testing::HasSubstr("HTTP/1.1 200")) << "the connection is kept";
}

TEST(HttpServer, AnAddressIsToldOfTokensThatAreNotGoodTenAtOnceAndThenTenASecond) {
    const Serving server({.listen = "127.0.0.1:0"});

    const std::string request = AllButTheLastByte({"rows/write", "made-up", 1, R"({"updates": []})"}) + "}";
    std::string thirty;
    for (int i = 0; i < 30; ++i) thirty += request;
    const auto start = std::chrono::steady_clock::now();
    std::string answers;
    std::atomic<bool> is_paced_done = false;
    std::jthread paced([&] {
        answers = RawExchange(server.Url(), thirty).value_or("");
        is_paced_done = true;
    });
    // Another address is told while the first waits for its last twenty.
    const HalfSent other(server.Url(), 0x7f070001, request);
    EXPECT_THAT(other.Heard(std::chrono::seconds(10)), testing::StartsWith("HTTP/1.1 401"));
    EXPECT_FALSE(is_paced_done) << "the other address waited behind the first's refusals";
    paced.join();
    int refused = 0;
    for (std::size_t at = 0; (at = answers.find("HTTP/1.1 401", at)) != std::string::npos; ++at) ++refused;
    EXPECT_EQ(refused, 30);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1950));
}

// A connection remembers the token that a read on it found good, and checks it again once a session has
// begun, changed or ended anywhere, or an operator has written.
TEST(HttpServer, ATokenThatAConnectionRemembersIsCheckedAgainOnceASessionChanges) {
    const TemporaryFolder folder;
    backend::Service service({.folder = folder.path()});
    struct Player {
        std::string id, token, refresh;
    };
    const auto sign_up = [&](const std::string& id) {
        const auto answer = nlohmann::json::parse(
            service.Handle({"guest/sign-up", "", 0, fmt::format(R"({{"id": "{}", "password": "a"}})", id)})
                .body);
        return Player{id, answer.at("token"), answer.at("refreshToken")};
    };
    const Player kept = sign_up("kept");
    const Player banned = sign_up("banned");
    ASSERT_EQ(service.Handle({"account/nickname", banned.token, 1, R"({"nickname": "Banned"})"}).status, 204);
    backend::HttpServer server(service, {.listen = "127.0.0.1:0"});
    const std::jthread thread([&] { server.Run(); });
    const ScopeGuard stop([&] { server.Stop(); });

    const auto request = [](std::string_view operation, std::string_view token,
                            std::string_view body = "{}") {
        return fmt::format("POST /v1/{} HTTP/1.1\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}",
                           operation, token, body.size(), body);
    };
    const auto exchange = [&](const std::string& bytes) {
        return RawExchange(server.Url(), bytes).value_or("");
    };
    const struct {
        std::string name;
        std::function<void(const Player&)> change;
        std::string_view status;
    } cases[] = {
        {"signing in again",
         [&](const Player& player) {
             exchange(
                 request("guest/login", "", fmt::format(R"({{"id": "{}", "password": "a"}})", player.id)));
         },
         "HTTP/1.1 401"},
        {"refreshing", [&](const Player& player) { exchange(request("session/refresh", player.refresh)); },
         "HTTP/1.1 401"},
        {"signing out", [&](const Player& player) { exchange(request("session/logout", player.token)); },
         "HTTP/1.1 401"},
        {"withdrawing", [&](const Player& player) { exchange(request("account/withdraw", player.token)); },
         "HTTP/1.1 401"},
        // Seen with the next batch of anyone's requests.
        {"a ban from outside",
         [&](const Player&) {
             backend::Operator(folder.path()).SetBanned("Banned", true);
             exchange(request("status", ""));
         },
         "HTTP/1.1 403"},
    };
    const HalfSent unchanged(server.Url(), 0x7f080001, request("session/check", kept.token));
    EXPECT_THAT(unchanged.Heard(std::chrono::seconds(10)), testing::StartsWith("HTTP/1.1 204"));
    std::uint32_t from = 0x7f080002;
    for (const auto& [name, change, status] : cases) {
        const Player player = name == "a ban from outside" ? banned : sign_up(name);
        const HalfSent connection(server.Url(), from++, request("session/check", player.token));
        ASSERT_THAT(connection.Heard(std::chrono::seconds(10)), testing::StartsWith("HTTP/1.1 204")) << name;
        change(player);
        connection.Send(request("session/check", player.token));
        EXPECT_THAT(connection.Heard(std::chrono::seconds(10)), testing::StartsWith(status)) << name;
        unchanged.Send(request("session/check", kept.token));
        EXPECT_THAT(unchanged.Heard(std::chrono::seconds(10)), testing::StartsWith("HTTP/1.1 204")) << name;
    }
}

TEST(HttpServer, KeptFuzzCasesAreHandled) {
    const auto files = ListFiles(BuiltContentFolder().parent_path() / "http_cases");
    ASSERT_FALSE(files.empty());
    HttpRig rig;
    for (const auto& file : files) EXPECT_EQ(rig.Try(*ReadFile(file)), "") << file;
}

}  // namespace
}  // namespace ember
