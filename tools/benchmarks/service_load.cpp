// Links: ember_wiring
// Loads the real server over loopback with 1,000 connected players, one of whom keeps guessing a passphrase,
// and times a crowded ranking. Exits with 1 when a goal is missed. The database lies in the system's
// temporary folder; set TMPDIR to measure another disk.
#include <sys/resource.h>

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <map>
#include <thread>

#include "backend/storage/schema.h"
#include "base/numbers.h"
#include "base/random.h"
#include "platform/service/client_session.h"
#include "rules/rankings.h"
#include "tests/support/server_process.h"
#include "tests/support/temporary_folder.h"
#include "tools/benchmarks/service_measuring.h"

namespace ember {
namespace {

using namespace platform;
using namespace service_bench;

constexpr int kPlayers = 1000;
constexpr int kRankedPlayers = 100'000;
constexpr int kInventoryColumns = 60;
constexpr int kPlaySeconds = 20;
constexpr auto kSaveTime = 4s;
constexpr std::string_view kRanking = kPowerRanking.id;
constexpr auto kGoogle = FederationType::Google;
constexpr const char* kPassphrase = "a passphrase of mine";
// Every tenth player signs in by passphrase once a while.
constexpr const char* kVictim = "victim@example.org";
constexpr int kIdentityEvery = 10;
// How long the setting up waits when the service asks it to, and how often.
constexpr int kSetUpTries = 100;
constexpr auto kSetUpPause = 100ms;

struct Tally {
    std::vector<double> latencies;
    // Of the sign-ins by passphrase among them.
    std::vector<double> sign_ins;
    int errors = 0;
    // What each error was, by the call and its answer, so that a missed goal says why.
    std::map<std::string, int> failures;

    void Fail(const std::string& operation, int status, const std::string& body) {
        ++errors;
        ++failures[fmt::format("{} {} {}", operation, status, body.substr(0, 120))];
    }

    double Percentile(double share) { return service_bench::Percentile(latencies, share); }
};

std::string IdentityAddress(int number) {
    return fmt::format("player{}@example.org", number);
}

// Guesses another's passphrase as fast as the answers come, from an address of its own.
class Guesser {
public:
    Guesser(const asio::ip::tcp::endpoint& server) : socket_(io_) {
        socket_.open(asio::ip::tcp::v4());
        socket_.bind(AddressOf(5000));
        socket_.connect(server);
        thread_ = std::thread([this] {
            const Call guess = calls::SandboxIdentity(kGoogle, kVictim, "not the passphrase");
            while (!stop_) {
                const auto answer = Ask(socket_, guess, session_);
                const int status = answer.result_int();
                if (status == 400 || status == 429) {
                    ++refused_;
                } else {
                    let_through_.Fail(guess.operation, status, answer.body());
                }
            }
        });
    }

    // The number of guesses, and those that were not refused.
    std::pair<int, Tally> Stop() {
        stop_ = true;
        thread_.join();
        return {refused_ + let_through_.errors, let_through_};
    }

private:
    asio::io_context io_;
    asio::ip::tcp::socket socket_;
    ClientSession session_;
    std::thread thread_;
    std::atomic<bool> stop_ = false;
    int refused_ = 0;
    Tally let_through_;
};

// A player with a connection of its own. One thread drives all of them.
class Player {
public:
    Player(asio::io_context& io, const asio::ip::tcp::endpoint& server, int number)
        : socket_(io), timer_(io), number_(number) {
        const char* languages[] = {"English", "Korean", "Japanese", "Taiwan"};
        channel_ = fmt::format("{} {}", languages[number % 4], number / 4 % 2 + 1);
        Connect(server);
        const std::string name = fmt::format("player{}", number);
        TableParam inventory;
        for (int i = 0; i < kInventoryColumns; ++i) inventory[fmt::format("i_{}", i)] = 1234567.5;
        SetUp(calls::GuestSignUp(name, name, ""));
        SetUp(calls::SetNickname(name));
        inventory_ = SetUp(calls::Insert("user_inventory", inventory)).Text("inDate");
        profile_ = SetUp(calls::Insert("user_profile")).Text("inDate");
        ranking_ = SetUp(calls::Insert("user_ranking")).Text("inDate");
        SetUp(Score(number));
        SetUp(calls::JoinChannel(channel_));
        if (number % kIdentityEvery == 0)
            SetUp(calls::SandboxIdentity(kGoogle, IdentityAddress(number), kPassphrase));
    }

    void Connect(const asio::ip::tcp::endpoint& server) {
        socket_.close();
        socket_.open(asio::ip::tcp::v4());
        socket_.bind(AddressOf(number_));
        socket_.connect(server);
        socket_.set_option(asio::ip::tcp::no_delay(true));
    }

    // Setting up is not measured. On a quick machine it links identities faster than the service hashes
    // passphrases for everyone, and is asked to wait, as a game would be.
    ServerResponse SetUp(const Call& call) {
        for (int tries = 1; tries < kSetUpTries; ++tries) {
            const auto answer = Ask(socket_, call, session_);
            if (answer.result_int() != 429) return Read(call, answer);
            std::this_thread::sleep_for(kSetUpPause);
        }
        return Now(call);
    }

    ServerResponse Now(const Call& call) { return Read(call, Ask(socket_, call, session_)); }

    ServerResponse Read(const Call& call, const http::response<http::string_body>& answer) {
        const ServerResponse response({static_cast<int>(answer.result_int()), answer.body()});
        if (!response.IsSuccess()) throw std::runtime_error(call.operation + ": " + response.message());
        session_.Learn(call.kind, response);
        return response;
    }

    Call Score(double score) const {
        return calls::UpdateScore(kRanking, "user_ranking", ranking_,
                                  {{"power", score}, {"extra", "1,1,0,1,21"}});
    }

    // Polls chat every second, saves every third, and opens the ranking and speaks every twentieth.
    // Some sign in again by passphrase.
    void Play(Clock::time_point start, Tally& tally, int second = 0) {
        if (second == kPlaySeconds) return;
        const int turn = second + number_;
        plan_.push_back(calls::PollChannel(channel_, last_message_));
        if (turn % 3 == 0) plan_.push_back(Save());
        if (turn % 20 == 0) {
            plan_.insert(plan_.end(),
                         {Score(turn), calls::GetMyRank(kRanking), calls::GetRankList(kRanking, 100)});
        }
        if (turn % 20 == 10) plan_.push_back(calls::SendChat(channel_, "3,152,,PM 09:05,4,17#hello"));
        // Five a second, spread over the whole play.
        if (number_ % kIdentityEvery == 0 && second == number_ / kIdentityEvery % kPlaySeconds) {
            plan_.push_back(calls::SandboxIdentity(kGoogle, IdentityAddress(number_), kPassphrase));
        }
        timer_.expires_at(start + second * 1s + number_ * 1000ms / kPlayers);
        timer_.async_wait([=, this, &tally](auto) {
            RunPlan(tally, [=, this, &tally] { Play(start, tally, second + 1); });
        });
    }

    void SaveUntil(Clock::time_point end, Tally& tally) {
        if (Clock::now() >= end) return;
        plan_.push_back(Save());
        RunPlan(tally, [=, this, &tally] { SaveUntil(end, tally); });
    }

private:
    Call Save() {
        ++saves_;
        return calls::Transaction({{"user_inventory", inventory_, session_.owner_inDate(), {{"i_2", saves_}}},
                                   {"user_profile", profile_, session_.owner_inDate(), {{"exp", saves_}}}});
    }

    void Prepare(const Call& call) {
        protocol::Request request = session_.MakeRequest(call);
        request_ = {http::verb::post, "/v1/" + request.operation, 11, std::move(request.body)};
        request_.set(http::field::authorization, "Bearer " + request.token);
        request_.set("Sequence", std::to_string(request.sequence));
        request_.prepare_payload();
        response_ = {};
    }

    void RunPlan(Tally& tally, std::function<void()> done) {
        if (plan_.empty()) return done();
        Prepare(plan_.front());
        const auto start = Clock::now();
        http::async_write(socket_, request_, [=, this, &tally](auto, auto) {
            http::async_read(socket_, buffer_, response_, [=, this, &tally](auto error, auto) {
                tally.latencies.push_back(MillisecondsSince(start));
                if (error) throw std::runtime_error("a connection broke: " + error.message());
                if (response_.result_int() >= 300) {
                    tally.Fail(plan_.front().operation, response_.result_int(), response_.body());
                }
                if (plan_.front().operation == "identity/token") {
                    tally.sign_ins.push_back(tally.latencies.back());
                }
                if (plan_.front().operation == "chat/poll") {
                    for (const Row& row : ServerResponse({200, response_.body()}).Rows()) {
                        last_message_ = LongOf(row, "id");
                    }
                }
                plan_.pop_front();
                RunPlan(tally, done);
            });
        });
    }

    asio::ip::tcp::socket socket_;
    asio::steady_timer timer_;
    boost::beast::flat_buffer buffer_;
    http::request<http::string_body> request_;
    http::response<http::string_body> response_;
    ClientSession session_;
    std::deque<Call> plan_;
    int number_;
    std::string channel_, inventory_, profile_, ranking_;
    std::int64_t last_message_ = 0;
    int saves_ = 0;
};

// One small row a commit, as durable as the service's.
void FillRanking(const std::filesystem::path& folder) {
    backend::Database db = backend::OpenDatabase(folder);
    backend::Transaction transaction(db);
    Random random;
    for (int i = kPlayers; i < kRankedPlayers; ++i) {
        db.Run("INSERT INTO accounts (in_date, gamer_id, nickname) VALUES (?1, ?1, ?1)",
               fmt::format("r{}", i));
        db.Run("INSERT INTO scores VALUES (?1, 'power', ?2, ?2, 0, '1,1,0,1,21')", db.LastInsertId(),
               random.Integer(1, 1'000'000));
    }
    transaction.Commit();
}

int Run() {
    const TemporaryFolder folder;
    ServerProcess server({"serve", "--data", folder.path(), "--listen", "127.0.0.1:0"});
    const asio::ip::tcp::endpoint address = EndpointOf(server);
    const double bare = BareCommitsPerSecond(folder.path(), kSaveTime, kPlayers);

    asio::io_context io;
    std::deque<Player> players;
    for (int i = 0; i < kPlayers; ++i) players.emplace_back(io, address, i);
    // On a slow disk the first ones have been idle for too long by now.
    for (Player& player : players) player.Connect(address);

    Tally play;
    players[0].SetUp(calls::SandboxIdentity(kGoogle, kVictim, kPassphrase));
    Guesser guesser(address);
    auto start = Clock::now();
    for (Player& player : players) player.Play(start, play);
    io.run();
    const auto [guesses, guesses_let_through] = guesser.Stop();

    Tally saves;
    start = Clock::now();
    for (Player& player : players) player.SaveUntil(start + kSaveTime, saves);
    io.restart();
    io.run();
    const double saves_per_second = saves.latencies.size() * 1000 / MillisecondsSince(start);

    // Last place is the dearest to find.
    FillRanking(folder.path());
    players[0].Now(players[0].Score(0.5));
    Tally own, top, both;
    for (int i = 0; i < 200; ++i) {
        start = Clock::now();
        players[0].Now(calls::GetMyRank(kRanking));
        own.latencies.push_back(MillisecondsSince(start));
        const auto between = Clock::now();
        players[0].Now(calls::GetRankList(kRanking, 100));
        top.latencies.push_back(MillisecondsSince(between));
        both.latencies.push_back(MillisecondsSince(start));
    }

    const int errors = play.errors + saves.errors + guesses_let_through.errors;
    const double p99 = play.Percentile(0.99);
    const double megabytes = service_bench::PeakMegabytes(server.id());
    Tally sign_ins{play.sign_ins};
    service_bench::Goals goal;
    fmt::print(
        "{} players, {} requests in {} s, {} of them sign-ins by passphrase (99th percentile {:.1f} ms)\n",
        kPlayers, play.latencies.size(), kPlaySeconds, sign_ins.latencies.size(), sign_ins.Percentile(0.99));
    fmt::print("one address guessed a passphrase {} times\n", guesses);
    goal(errors == 0, fmt::format("errors: {} (goal: 0; a guess that is let through counts)", errors));
    for (const Tally* tally : std::initializer_list<const Tally*>{&play, &saves, &guesses_let_through}) {
        for (const auto& [failure, times] : tally->failures) fmt::print("  {} times: {}\n", times, failure);
    }
    goal(p99 < 50, fmt::format("99th percentile: {:.1f} ms, median {:.1f} ms (goal: under 50)", p99,
                               play.Percentile(0.5)));
    service_bench::PeakMemoryGoal(goal, megabytes);
    goal(saves_per_second >= bare / 2,
         fmt::format("saves a second: {:.0f}, bare SQLite's commits {:.0f} (goal: at least half)",
                     saves_per_second, bare));
    fmt::print("own rank in last place among {}: 99th percentile {:.2f} ms, worst {:.2f} ms\n",
               kRankedPlayers, own.Percentile(0.99), own.Percentile(1));
    fmt::print("top 100: 99th percentile {:.2f} ms, worst {:.2f} ms\n", top.Percentile(0.99),
               top.Percentile(1));
    goal(both.Percentile(0.99) < 10,
         fmt::format("both: 99th percentile {:.2f} ms, worst {:.2f} ms (goal: under 10)",
                     both.Percentile(0.99), both.Percentile(1)));
    return goal.all_met ? 0 : 1;
}

}  // namespace
}  // namespace ember

int main() {
    ember::service_bench::RaiseDescriptorLimit();
    return ember::Run();
}
