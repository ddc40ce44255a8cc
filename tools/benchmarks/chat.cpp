// Links: ember_wiring
// Loads the real server over loopback with 1,000 players in the eight chat channels, each of whom speaks
// every 20 seconds and keeps one poll outstanding that the server holds until there is news, as the game
// does. Times each message from its sending to its arrival at every member of its channel, the sender
// included. Exits with 1 when a goal is missed. The database lies in the system's temporary folder; set
// TMPDIR to measure another disk.
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <thread>

#include "base/numbers.h"
#include "platform/service/client_session.h"
#include "tests/support/server_process.h"
#include "tests/support/temporary_folder.h"
#include "tools/benchmarks/service_measuring.h"

namespace ember {
namespace {

using namespace platform;
using namespace service_bench;

constexpr int kPlayers = 1000;
constexpr const char* kChannels[] = {"English 1",  "English 2",  "Korean 1", "Korean 2",
                                     "Japanese 1", "Japanese 2", "Taiwan 1", "Taiwan 2"};
constexpr int kChannelCount = std::size(kChannels);
constexpr auto kSpeakingEvery = 20s;
constexpr auto kSpeakingTime = 40s;
// For the last messages to arrive.
constexpr auto kDrainTime = 3s;
constexpr auto kWait = std::chrono::seconds(protocol::kLongestHoldSeconds);
// The drivers share the players out, so that the game's side is not what is measured.
constexpr int kDriverThreads = 4;
// A tag as the game writes it, before the time of sending.
constexpr std::string_view kTag = "3,152,,PM 09:05,4,17#";

std::int64_t MicrosecondsNow() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

struct Tally {
    std::vector<double> deliveries;
    std::vector<double> sends;
    int errors = 0;
    int polls = 0;
};

// One request at a time on a connection of its own.
class Line {
public:
    Line(asio::io_context& io, int number) : socket_(io), number_(number) {}

    void Connect(const asio::ip::tcp::endpoint& server) {
        socket_.close();
        socket_.open(asio::ip::tcp::v4());
        socket_.bind(AddressOf(number_));
        socket_.connect(server);
        socket_.set_option(asio::ip::tcp::no_delay(true));
    }

    ServerResponse Now(const Call& call, ClientSession& session) {
        const auto answer = Ask(socket_, call, session);
        const ServerResponse response({static_cast<int>(answer.result_int()), answer.body()});
        if (!response.IsSuccess()) throw std::runtime_error(call.operation + ": " + response.message());
        session.Learn(call.kind, response);
        return response;
    }

    void Later(const Call& call, ClientSession& session, std::function<void(int, const std::string&)> done) {
        request_ = service_bench::Message(session, call);
        response_ = {};
        http::async_write(socket_, request_, [this, done = std::move(done)](auto error, auto) {
            if (error) throw std::runtime_error("a connection broke: " + error.message());
            http::async_read(socket_, buffer_, response_, [this, done](auto error, auto) {
                if (error) throw std::runtime_error("a connection broke: " + error.message());
                done(response_.result_int(), response_.body());
            });
        });
    }

private:
    asio::ip::tcp::socket socket_;
    int number_;
    boost::beast::flat_buffer buffer_;
    http::request<http::string_body> request_;
    http::response<http::string_body> response_;
};

// A game in chat: it speaks on one connection and is told the news on another, as the game's client does.
class Player {
public:
    Player(asio::io_context& io, const asio::ip::tcp::endpoint& server, int number)
        : speaking_(io, number),
          polling_(io, number),
          timer_(io),
          number_(number),
          channel_(kChannels[number % kChannelCount]) {
        speaking_.Connect(server);
        const std::string name = fmt::format("player{}", number);
        speaking_.Now(calls::GuestSignUp(name, name, ""), session_);
        speaking_.Now(calls::SetNickname(name), session_);
        // A seat in chat is for those who have played.
        speaking_.Now(calls::Insert("user_profile", {{"exp", 1}}), session_);
    }

    void Join(const asio::ip::tcp::endpoint& server) {
        speaking_.Connect(server);
        last_message_ = LongOf(speaking_.Now(calls::JoinChannel(channel_), session_).body(), "last");
    }

    // Keeps a poll outstanding until `end`. Its connection is made now: made at joining, the first players'
    // would have been idle past the server's limit by the time the last had joined, on a busy machine.
    void Listen(const asio::ip::tcp::endpoint& server, Clock::time_point end, Tally& tally) {
        polling_.Connect(server);
        end_ = end;
        Poll(tally);
    }

    void Speak(const asio::ip::tcp::endpoint& server, Clock::time_point start, Clock::time_point end,
               Tally& tally, int turn = 0) {
        const auto when = start + turn * kSpeakingEvery + kSpeakingEvery * number_ / kPlayers;
        if (when >= end) return;
        timer_.expires_at(when);
        timer_.async_wait([=, this, &tally](auto) {
            // The server has closed it by now, as it does after 10 s of silence; the game's client connects
            // again too.
            speaking_.Connect(server);
            const auto sending = Clock::now();
            const Call send = calls::SendChat(channel_, fmt::format("{}{}", kTag, MicrosecondsNow()));
            speaking_.Later(send, session_, [=, this, &tally](int status, const std::string&) {
                tally.sends.push_back(MillisecondsSince(sending));
                if (status >= 300) ++tally.errors;
                ++sent_;
                Speak(server, start, end, tally, turn + 1);
            });
        });
    }

    int sent() const { return sent_; }
    int received() const { return received_; }
    int channel_number() const { return number_ % kChannelCount; }

private:
    void Poll(Tally& tally) {
        if (Clock::now() >= end_) return;
        polling_.Later(calls::PollChannel(channel_, last_message_, kWait), session_,
                       [this, &tally](int status, const std::string& body) {
                           const auto arrived = MicrosecondsNow();
                           ++tally.polls;
                           if (status != 200) ++tally.errors;
                           for (const Row& row : ServerResponse({status, body}).Rows()) {
                               last_message_ = LongOf(row, "id");
                               const std::string message = TextOf(row, "message");
                               const auto sent = Parse<std::int64_t>(message.substr(kTag.size()));
                               tally.deliveries.push_back((arrived - sent) / 1000.0);
                               ++received_;
                           }
                           Poll(tally);
                       });
    }

    Line speaking_;
    Line polling_;
    asio::steady_timer timer_;
    ClientSession session_;
    int number_;
    std::string channel_;
    Clock::time_point end_;
    std::int64_t last_message_ = 0;
    int sent_ = 0;
    int received_ = 0;
};

struct Driver {
    asio::io_context io;
    std::deque<Player> players;
    Tally tally;
};

int Run() {
    const TemporaryFolder folder;
    ServerProcess server({"serve", "--data", folder.path(), "--listen", "127.0.0.1:0"});
    const asio::ip::tcp::endpoint address = EndpointOf(server);

    std::deque<Driver> drivers(kDriverThreads);
    for (int i = 0; i < kPlayers; ++i) {
        Driver& driver = drivers[i % kDriverThreads];
        driver.players.emplace_back(driver.io, address, i);
    }
    // On a slow disk the first ones have been idle for too long by now.
    for (Driver& driver : drivers) {
        for (Player& player : driver.players) player.Join(address);
    }
    const auto start = Clock::now() + 1s;
    const auto quiet = start + kSpeakingTime;
    for (Driver& driver : drivers) {
        for (Player& player : driver.players) {
            player.Listen(address, quiet + kDrainTime, driver.tally);
            player.Speak(address, start, quiet, driver.tally);
        }
    }
    std::vector<std::thread> threads;
    for (Driver& driver : drivers) threads.emplace_back([&driver] { driver.io.run(); });
    for (std::thread& thread : threads) thread.join();

    Tally all;
    std::array<int, kChannelCount> sent{}, members{};
    long received = 0;
    for (Driver& driver : drivers) {
        all.deliveries.insert(all.deliveries.end(), driver.tally.deliveries.begin(),
                              driver.tally.deliveries.end());
        all.sends.insert(all.sends.end(), driver.tally.sends.begin(), driver.tally.sends.end());
        all.errors += driver.tally.errors;
        all.polls += driver.tally.polls;
        for (const Player& player : driver.players) {
            sent[player.channel_number()] += player.sent();
            ++members[player.channel_number()];
            received += player.received();
        }
    }
    long expected = 0;
    int messages = 0;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        expected += static_cast<long>(sent[channel]) * members[channel];
        messages += sent[channel];
    }
    const double p99 = service_bench::Percentile(all.deliveries, 0.99);
    const double megabytes = service_bench::PeakMegabytes(server.id());
    const double busy = service_bench::ProcessorSeconds(server.id());
    service_bench::Goals goal;
    fmt::print("{} players in {} channels, each speaking every {} s for {} s: {} messages, {} polls\n",
               kPlayers, kChannelCount, kSpeakingEvery.count(), kSpeakingTime.count(), messages, all.polls);
    goal(all.errors == 0 && received == expected,
         fmt::format("errors: {}, deliveries missing: {} of {} (goal: 0)", all.errors, expected - received,
                     expected));
    goal(p99 < 250,
         fmt::format("delivery to each member, 99th percentile: {:.1f} ms, median {:.1f} ms, worst "
                     "{:.1f} ms (goal: under 250)",
                     p99, service_bench::Percentile(all.deliveries, 0.5),
                     service_bench::Percentile(all.deliveries, 1)));
    fmt::print("the server's threads ran for {:.1f} s in all\n", busy);
    fmt::print("a message's own round trip: 99th percentile {:.1f} ms, median {:.1f} ms\n",
               service_bench::Percentile(all.sends, 0.99), service_bench::Percentile(all.sends, 0.5));
    service_bench::PeakMemoryGoal(goal, megabytes);
    return goal.all_met ? 0 : 1;
}

}  // namespace
}  // namespace ember

int main() {
    ember::service_bench::RaiseDescriptorLimit();
    return ember::Run();
}
