// Links: ember_wiring
// How much one server answers over loopback: saves a second from 100 players who save as fast as they can,
// beside the commits a second that bare SQLite manages on the same disk in the same run; the latency of 500
// players who save as fast as they can; and reads of the top 100 by 500 players, who ask 20,000 times a
// second in all (the goal's rate), then as fast as they are answered, and then beside players who save. Exits
// with 1 when a goal is missed. The database lies in the system's temporary folder; set TMPDIR to measure
// another disk.
#include <deque>

#include "platform/service/client_session.h"
#include "rules/rankings.h"
#include "tests/support/server_process.h"
#include "tests/support/temporary_folder.h"
#include "tools/benchmarks/light_players.h"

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
// The threads that drive the players. Each answer waits for its player's thread to take it: in a closed loop
// two threads had work nine tenths of the time, and so measured themselves as well as the server.
constexpr int kDrivers = 4;
constexpr std::string_view kRanking = kPowerRanking.id;

constexpr double kGoalTimesBare = 2;
constexpr double kGoalSaveMilliseconds = 50;
constexpr double kGoalReadsASecond = 20'000;
constexpr double kGoalReadMilliseconds = 10;

// A player from an address of its own, signed up with rows to save and a score in the ranking.
struct Player {
    Player(const Endpoint& server, int number) : from(AddressOf(number)) {
        asio::io_context io;
        asio::ip::tcp::socket socket(io);
        socket.open(asio::ip::tcp::v4());
        socket.bind(from);
        socket.connect(server);
        const auto now = [&](const Call& call) {
            const auto answer = Ask(socket, call, session);
            ServerResponse response({static_cast<int>(answer.result_int()), answer.body()});
            if (!response.IsSuccess()) throw std::runtime_error(call.operation + ": " + response.message());
            session.Learn(call.kind, response);
            return response;
        };
        const std::string name = fmt::format("player{}", number);
        now(calls::GuestSignUp(name, name, ""));
        now(calls::SetNickname(name));
        inventory = now(calls::Insert("user_inventory", ManyColumns("i", kInventoryColumns))).Text("inDate");
        profile = now(calls::Insert("user_profile", ManyColumns("p", kProfileColumns))).Text("inDate");
        const std::string ranking = now(calls::Insert("user_ranking")).Text("inDate");
        now(calls::UpdateScore(kRanking, "user_ranking", ranking,
                               {{"power", number + 1}, {"extra", "1,1,0,1,21"}}));
        // The same each time, so that making it does not weigh on what the players can ask.
        read_top = RequestBytes(session, calls::GetRankList(kRanking, 100));
    }

    Asker Saving(Tally& tally) {
        return {from,
                [this] { return RequestBytes(session, TypicalSave(session, inventory, profile, ++saves)); },
                &tally};
    }
    Asker Reading(Tally& tally) {
        return {from, [this] { return read_top; }, &tally};
    }

    Endpoint from;
    ClientSession session;
    std::string inventory, profile, read_top;
    std::int64_t saves = 0;
};

std::string Errors(const Tally& tally) {
    return tally.errors == 0 ? "no errors"
                             : fmt::format("{} errors, the first: {}", tally.errors, tally.first_error);
}

int Run() {
    const TemporaryFolder folder;
    // Apart from the players, as on a machine of its own, so that they take none of its share of the
    // processors: beside other work, the system shares them out by session.
    ServerProcess server({"serve", "--data", folder.path(), "--listen", "127.0.0.1:0"},
                         ServerProcess::Apart::yes);
    const Endpoint address = EndpointOf(server);
    std::deque<Player> players;
    for (int i = 0; i < kPlayers; ++i) players.emplace_back(address, i);
    LightPlayers crowd(address, kDrivers);
    // The first `count` players: those below `savers` save, and the others read the top 100. Each run opens
    // new connections, since the server closes those that have been idle for long.
    const auto askers = [&](int count, int savers, Tally& saving, Tally& reading) {
        std::vector<Asker> askers;
        for (int i = 0; i < count; ++i)
            askers.push_back(i < savers ? players[i].Saving(saving) : players[i].Reading(reading));
        return askers;
    };
    const auto cores = [](double seconds) { return seconds / std::chrono::duration<double>(kTime).count(); };

    // Bare commits just before and just after the few players, since the disk is shared with whatever else
    // the machine does.
    const double bare_before = BareCommitsPerSecond(folder.path(), kBareTime, kPlayers);
    const double started = ProcessorSeconds(server.id());
    const double writer_started = ThreadProcessorSeconds(server.id(), "writer");
    Tally few, unused;
    crowd.Closed(askers(kFewPlayers, kFewPlayers, few, unused), kTime);
    const double few_cores = cores(ProcessorSeconds(server.id()) - started);
    const double few_writer = ThreadProcessorSeconds(server.id(), "writer") - writer_started;
    const double bare_after = BareCommitsPerSecond(folder.path(), kBareTime, kPlayers);
    const double bare = (bare_before + bare_after) / 2;

    const double many_started = ThreadProcessorSeconds(server.id(), "writer");
    Tally many;
    crowd.Closed(askers(kPlayers, kPlayers, many, unused), kTime);
    const double many_writer = ThreadProcessorSeconds(server.id(), "writer") - many_started;

    // The reads two ways, and beside each, the server's processor time and the players' own, which could be
    // what limits the rate.
    struct Reads {
        Tally tally;
        double server_seconds = 0;
        double players_seconds = 0;
    };
    const auto read = [&](auto run) {
        Reads reads;
        const double server_started = ProcessorSeconds(server.id());
        const double players_started = ProcessorSeconds(getpid());
        run(askers(kPlayers, 0, unused, reads.tally));
        reads.server_seconds = ProcessorSeconds(server.id()) - server_started;
        reads.players_seconds = ProcessorSeconds(getpid()) - players_started;
        return reads;
    };
    const Reads closed = read([&](const std::vector<Asker>& readers) { crowd.Closed(readers, kTime); });
    const Reads paced =
        read([&](const std::vector<Asker>& readers) { crowd.Paced(readers, kTime, kGoalReadsASecond); });
    Tally saves_beside, reads_beside;
    crowd.Closed(askers(kPlayers, kPlayers / 5, saves_beside, reads_beside), kTime);

    service_bench::Goals goal;
    goal(few.errors + many.errors + closed.tally.errors + paced.tally.errors + saves_beside.errors +
                 reads_beside.errors ==
             0,
         fmt::format("errors: {}; {}; {}; {}; {}; {} (goal: none)", Errors(few), Errors(many),
                     Errors(closed.tally), Errors(paced.tally), Errors(saves_beside), Errors(reads_beside)));
    goal(few.PerSecond(kTime) >= kGoalTimesBare * bare,
         fmt::format(
             "{} players saving: {:.0f} saves a second (99th percentile {:.1f} ms, the server's threads "
             "{:.1f} cores), bare SQLite's commits {:.0f} and {:.0f} (goal: at least {:.0f} times)",
             kFewPlayers, few.PerSecond(kTime), few.Percentile(0.99), few_cores, bare_before, bare_after,
             kGoalTimesBare));
    goal(many.Percentile(0.99) < kGoalSaveMilliseconds,
         fmt::format("{} players saving: 99th percentile {:.1f} ms, median {:.1f} ms, {:.0f} saves a second "
                     "(goal: under {:.0f} ms)",
                     kPlayers, many.Percentile(0.99), many.Percentile(0.5), many.PerSecond(kTime),
                     kGoalSaveMilliseconds));
    const auto costs = [&](const Reads& reads) {
        return fmt::format(
            "  the server's threads {:.1f} cores, {:.1f} µs of processor a read; the players' {:.1f} cores\n",
            cores(reads.server_seconds),
            reads.server_seconds * 1e6 / std::max<double>(1, reads.tally.latencies.size()),
            cores(reads.players_seconds));
    };
    // The goal as it is set: so many reads a second asked for, whatever the number of players, each answered
    // but those due in the last moments, and the latency of their answers, timed from when each was due.
    const double due_at_the_end = kGoalReadsASecond * kGoalReadMilliseconds / 1000;
    goal(static_cast<double>(paced.tally.unanswered) <= due_at_the_end &&
             paced.tally.Percentile(0.99) < kGoalReadMilliseconds,
         fmt::format("the top 100 asked for {:.0f} times a second, paced, by {} players: {:.0f} answered a "
                     "second, 99th percentile {:.2f} ms, median {:.2f} ms, {} unanswered at the end (goal: "
                     "all under {:.0f} ms, but at most the {:.0f} due in the last {:.0f} ms)",
                     kGoalReadsASecond, kPlayers, paced.tally.PerSecond(kTime), paced.tally.Percentile(0.99),
                     paced.tally.Percentile(0.5), paced.tally.unanswered, kGoalReadMilliseconds,
                     due_at_the_end, kGoalReadMilliseconds));
    fmt::print("{}", costs(paced));
    // Each of these players waits for its answer before it asks again, so that the median is their number
    // over the rate: under 10 ms at the 99th percentile takes some 50,000 a second.
    goal(
        closed.tally.PerSecond(kTime) >= kGoalReadsASecond &&
            closed.tally.Percentile(0.99) < kGoalReadMilliseconds,
        fmt::format("{} players reading the top 100 as fast as they are answered: {:.0f} a second, 99th "
                    "percentile {:.2f} ms, median {:.2f} ms (goal: at least {:.0f} a second under {:.0f} ms)",
                    kPlayers, closed.tally.PerSecond(kTime), closed.tally.Percentile(0.99),
                    closed.tally.Percentile(0.5), kGoalReadsASecond, kGoalReadMilliseconds));
    fmt::print("{}", costs(closed));
    fmt::print(
        "beside {} players saving ({:.0f} a second, 99th percentile {:.1f} ms), {} reading the top 100: "
        "{:.0f} a second, 99th percentile {:.2f} ms\n",
        kPlayers / 5, saves_beside.PerSecond(kTime), saves_beside.Percentile(0.99), kPlayers - kPlayers / 5,
        reads_beside.PerSecond(kTime), reads_beside.Percentile(0.99));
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
