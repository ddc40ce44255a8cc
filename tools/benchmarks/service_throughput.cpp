// Links: ember_wiring
// How much one server answers over loopback: saves a second from 100 players who save as fast as they can,
// beside the commits a second that bare SQLite manages on the same disk in the same run; the latency of 500
// players who save as fast as they can; and reads of the top 100 from 500 players who read as fast as they
// can, alone and beside players who save. Exits with 1 when a goal is missed. The database lies in the
// system's temporary folder; set TMPDIR to measure another disk.
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <thread>

#include "platform/service/client_session.h"
#include "rules/rankings.h"
#include "tests/support/server_process.h"
#include "tests/support/temporary_folder.h"
#include "tools/benchmarks/service_measuring.h"

namespace ember {
namespace {

using namespace platform;
using namespace service_bench;
using Endpoint = asio::ip::tcp::endpoint;

constexpr int kPlayers = 500;
constexpr int kFewPlayers = 100;
constexpr auto kTime = 8s;
constexpr auto kBareTime = 3s;
constexpr int kInventoryColumns = 60;
constexpr int kProfileColumns = 40;
// The players are driven from several threads, so that the players are not what is measured.
constexpr int kDrivers = 8;
constexpr std::string_view kRanking = kPowerRanking.id;
// An answer that takes longer counts as an error.
constexpr auto kLongestAnswer = 5s;

constexpr double kGoalTimesBare = 2;
constexpr double kGoalSaveMilliseconds = 50;
constexpr double kGoalReadsASecond = 20'000;
constexpr double kGoalReadMilliseconds = 10;

struct Tally {
    std::vector<double> latencies;
    int errors = 0;
    std::string first_error;

    void Add(const Tally& other) {
        latencies.insert(latencies.end(), other.latencies.begin(), other.latencies.end());
        errors += other.errors;
        if (first_error.empty()) first_error = other.first_error;
    }
    double Percentile(double share) const { return service_bench::Percentile(latencies, share); }
};

// A player on a connection of its own from an address of its own, that saves or reads the top 100 again as
// soon as it has its answer.
class Player {
public:
    enum class Task { save, read_top };

    Player(asio::io_context& io, const Endpoint& server, int number)
        : server_(server), number_(number), stream_(io) {
        asio::ip::tcp::socket socket(io);
        Open(socket);
        socket.connect(server);
        const auto now = [&](const Call& call) {
            const auto answer = Ask(socket, call, session_);
            ServerResponse response({static_cast<int>(answer.result_int()), answer.body()});
            if (!response.IsSuccess()) throw std::runtime_error(call.operation + ": " + response.message());
            session_.Learn(call.kind, response);
            return response;
        };
        const std::string name = fmt::format("player{}", number);
        now(calls::GuestSignUp(name, name, ""));
        now(calls::SetNickname(name));
        inventory_ = now(calls::Insert("user_inventory", ManyColumns("i", kInventoryColumns))).Text("inDate");
        profile_ = now(calls::Insert("user_profile", ManyColumns("p", kProfileColumns))).Text("inDate");
        const std::string ranking = now(calls::Insert("user_ranking")).Text("inDate");
        now(calls::UpdateScore(kRanking, "user_ranking", ranking,
                               {{"power", number + 1}, {"extra", "1,1,0,1,21"}}));
    }

    // On a new connection, since the server closes those that have been idle for long.
    void Start(Task task, Clock::time_point end, Tally& tally) {
        task_ = task;
        end_ = end;
        tally_ = &tally;
        // The same each time, so that making it does not weigh on what the players can ask.
        if (task == Task::read_top) read_top_ = Message(session_, calls::GetRankList(kRanking, 100));
        stream_.close();
        Open(stream_.socket());
        stream_.expires_after(kLongestAnswer);
        stream_.async_connect(server_, [this](auto error) {
            if (error) return Broken(error);
            stream_.socket().set_option(asio::ip::tcp::no_delay(true));
            Next();
        });
    }

private:
    void Open(asio::ip::tcp::socket& socket) const {
        socket.open(asio::ip::tcp::v4());
        socket.bind(AddressOf(number_));
    }

    Call NextSave() { return TypicalSave(session_, inventory_, profile_, ++saves_); }

    void Next() {
        if (Clock::now() >= end_) return;
        if (task_ == Task::save) request_ = Message(session_, NextSave());
        response_ = {};
        const auto start = Clock::now();
        stream_.expires_after(kLongestAnswer);
        http::async_write(stream_, task_ == Task::save ? request_ : read_top_,
                          [this, start](auto error, auto) {
                              if (error) return Broken(error);
                              http::async_read(stream_, buffer_, response_, [this, start](auto error, auto) {
                                  if (error) return Broken(error);
                                  tally_->latencies.push_back(MillisecondsSince(start));
                                  if (response_.result_int() >= 300) Refused();
                                  Next();
                              });
                          });
    }

    void Refused() {
        if (tally_->errors++ == 0)
            tally_->first_error = fmt::format("{} {}", response_.result_int(), response_.body());
    }

    // Ends this player's part.
    void Broken(const boost::system::error_code& error) {
        if (tally_->errors++ == 0) tally_->first_error = "a connection broke: " + error.message();
    }

    Endpoint server_;
    int number_;
    boost::beast::tcp_stream stream_;
    ClientSession session_;
    std::string inventory_, profile_;
    boost::beast::flat_buffer buffer_;
    http::request<http::string_body> request_, read_top_;
    http::response<http::string_body> response_;
    Task task_ = Task::save;
    Clock::time_point end_;
    Tally* tally_ = nullptr;
    std::int64_t saves_ = 0;
};

// The players, dealt out among the drivers' threads.
class Crowd {
public:
    explicit Crowd(const Endpoint& server) {
        for (int i = 0; i < kPlayers; ++i) {
            players_[i % kDrivers].emplace_back(ios_[i % kDrivers], server, i);
        }
    }

    // The first `count` players: those below `savers` save, and the others read the top 100.
    Tally Run(int count, int savers, Tally* reads = nullptr) {
        std::array<Tally, kDrivers> saving, reading;
        std::vector<std::thread> threads;
        const auto end = Clock::now() + kTime;
        for (int driver = 0; driver < kDrivers; ++driver) {
            for (std::size_t i = 0; i < players_[driver].size(); ++i) {
                const int number = static_cast<int>(i) * kDrivers + driver;
                if (number >= count) break;
                const bool saves = number < savers;
                players_[driver][i].Start(saves ? Player::Task::save : Player::Task::read_top, end,
                                          saves ? saving[driver] : reading[driver]);
            }
            threads.emplace_back([this, driver] {
                ios_[driver].restart();
                ios_[driver].run();
            });
        }
        for (std::thread& thread : threads) thread.join();
        Tally all;
        for (const Tally& tally : saving) all.Add(tally);
        if (reads) {
            for (const Tally& tally : reading) reads->Add(tally);
        }
        return all;
    }

private:
    std::array<asio::io_context, kDrivers> ios_;
    std::array<std::deque<Player>, kDrivers> players_;
};

double PerSecond(const Tally& tally) {
    return static_cast<double>(tally.latencies.size()) / std::chrono::duration<double>(kTime).count();
}

std::string Errors(const Tally& tally) {
    return tally.errors == 0 ? "no errors"
                             : fmt::format("{} errors, the first: {}", tally.errors, tally.first_error);
}

int Run() {
    const TemporaryFolder folder;
    ServerProcess server({"serve", "--data", folder.path(), "--listen", "127.0.0.1:0"});
    const Endpoint address = EndpointOf(server);
    Crowd crowd(address);

    // Bare commits just before and just after the few players, since the disk is shared with whatever else
    // the machine does.
    const double bare_before = BareCommitsPerSecond(folder.path(), kBareTime, kPlayers);
    const auto cores = [](double seconds) { return seconds / std::chrono::duration<double>(kTime).count(); };
    const double started = ProcessorSeconds(server.id());
    const double writer_started = ThreadProcessorSeconds(server.id(), "writer");
    const Tally few = crowd.Run(kFewPlayers, kFewPlayers);
    const double few_cores = cores(ProcessorSeconds(server.id()) - started);
    const double few_writer = ThreadProcessorSeconds(server.id(), "writer") - writer_started;
    const double bare_after = BareCommitsPerSecond(folder.path(), kBareTime, kPlayers);
    const double bare = (bare_before + bare_after) / 2;

    const double many_started = ThreadProcessorSeconds(server.id(), "writer");
    const Tally many = crowd.Run(kPlayers, kPlayers);
    const double many_writer = ThreadProcessorSeconds(server.id(), "writer") - many_started;
    Tally reads;
    // Beside the server's processor time, the players' own, which could be what limits the rate.
    const double reads_started = ProcessorSeconds(server.id());
    const double players_started = ProcessorSeconds(getpid());
    crowd.Run(kPlayers, 0, &reads);
    const double read_seconds = ProcessorSeconds(server.id()) - reads_started;
    const double players_cores = cores(ProcessorSeconds(getpid()) - players_started);
    Tally reads_beside;
    const Tally saves_beside = crowd.Run(kPlayers, kPlayers / 5, &reads_beside);

    service_bench::Goals goal;
    goal(few.errors + many.errors + reads.errors + saves_beside.errors + reads_beside.errors == 0,
         fmt::format("errors: {}; {}; {}; {}; {} (goal: none)", Errors(few), Errors(many), Errors(reads),
                     Errors(saves_beside), Errors(reads_beside)));
    goal(PerSecond(few) >= kGoalTimesBare * bare,
         fmt::format(
             "{} players saving: {:.0f} saves a second (99th percentile {:.1f} ms, the server's threads "
             "{:.1f} cores), bare SQLite's commits {:.0f} and {:.0f} (goal: at least {:.0f} times)",
             kFewPlayers, PerSecond(few), few.Percentile(0.99), few_cores, bare_before, bare_after,
             kGoalTimesBare));
    goal(many.Percentile(0.99) < kGoalSaveMilliseconds,
         fmt::format("{} players saving: 99th percentile {:.1f} ms, median {:.1f} ms, {:.0f} saves a second "
                     "(goal: under {:.0f} ms)",
                     kPlayers, many.Percentile(0.99), many.Percentile(0.5), PerSecond(many),
                     kGoalSaveMilliseconds));
    goal(PerSecond(reads) >= kGoalReadsASecond && reads.Percentile(0.99) < kGoalReadMilliseconds,
         fmt::format("{} players reading the top 100: {:.0f} a second, 99th percentile {:.2f} ms, median "
                     "{:.2f} ms (goal: at least {:.0f} a second under {:.0f} ms)",
                     kPlayers, PerSecond(reads), reads.Percentile(0.99), reads.Percentile(0.5),
                     kGoalReadsASecond, kGoalReadMilliseconds));
    fmt::print(
        "  the server's threads {:.1f} cores, {:.1f} µs of processor a read; the players' {:.1f} cores\n",
        cores(read_seconds), read_seconds * 1e6 / std::max<double>(1, reads.latencies.size()), players_cores);
    fmt::print(
        "beside {} players saving ({:.0f} a second, 99th percentile {:.1f} ms), {} reading the top 100: "
        "{:.0f} a second, 99th percentile {:.2f} ms\n",
        kPlayers / 5, PerSecond(saves_beside), saves_beside.Percentile(0.99), kPlayers - kPlayers / 5,
        PerSecond(reads_beside), reads_beside.Percentile(0.99));
    // What bounds the saves a second, and what a busy machine changes least.
    const auto micros_a_save = [](double seconds, const Tally& tally) {
        return tally.latencies.empty() ? 0.0 : seconds * 1e6 / static_cast<double>(tally.latencies.size());
    };
    fmt::print("the writer's processor time a save: {:.0f} us with {} players saving, {:.0f} us with {}\n",
               micros_a_save(few_writer, few), kFewPlayers, micros_a_save(many_writer, many), kPlayers);
    service_bench::PeakMemoryGoal(goal, PeakMegabytes(server.id()));
    StoredMegabytesGoal(goal, StoredMegabytes(folder.path()));
    return goal.all_met ? 0 : 1;
}

}  // namespace
}  // namespace ember

int main() {
    ember::service_bench::RaiseDescriptorLimit();
    return ember::Run();
}
