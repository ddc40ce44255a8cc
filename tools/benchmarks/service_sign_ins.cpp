// Links: ember_wiring
// Loads the real server behind a proxy, as each player's forwarded address tells, with 100 players who save
// as fast as they can, first alone and then beside each of three crowds that sign in, while newcomers sign
// up: 110 guests of 110 networks who sign in again and again with their right passwords, a burst of first
// sign-ups from 500 networks, and passphrase guessers from 200 networks while the owner of the passphrase
// signs in from where it did before. Then the players read the top 100, alone and beside 200 accounts that
// renew their tokens as fast as they are answered. Exits with 1 when a goal is missed. The database lies in
// the system's temporary folder; set TMPDIR to measure another disk.
#include <atomic>
#include <deque>
#include <map>
#include <thread>

#include <fmt/ranges.h>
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

constexpr int kPlayers = 100;
constexpr int kDrivers = 4;
constexpr auto kSaveTime = 8s;
constexpr auto kReadTime = 4s;
constexpr auto kHeadStart = 2s;
constexpr int kNewcomers = 20;
constexpr int kOwnerSignIns = 5;
constexpr const char* kVictim = "owner@example.org";
constexpr const char* kOwnersPassphrase = "the owner's own passphrase";
constexpr std::string_view kRanking = kPowerRanking.id;

constexpr double kGoalSaveMilliseconds = 50;
constexpr double kGoalNewcomerMilliseconds = 1000;
constexpr double kGoalOwnerMilliseconds = 500;
constexpr double kGoalReadsKept = 0.75;

// The forwarded address of host `host` of network `network`: 10.0.0.0/8 holds 65,536 networks of /24.
std::string Forwarded(int network, int host = 1) {
    return fmt::format("10.{}.{}.{}", (network >> 8) & 255, network & 255, host);
}

// Networks of each kind of player, apart from one another.
constexpr int kPlayersNetworks = 0;
constexpr int kGuestsNetworks = 1000;
constexpr int kSignUpNetworks = 2000;
constexpr int kGuessersNetworks = 3000;
constexpr int kNewcomersNetworks = 4000;
constexpr int kRenewersNetworks = 5000;
constexpr int kOwnersNetwork = 6000;

// As the proxy hands it on: the request's bytes with the address that it came from.
std::string FromProxy(std::string bytes, const std::string& from) {
    bytes.insert(bytes.find("\r\n") + 2, fmt::format("X-Forwarded-For: {}\r\n", from));
    return bytes;
}

// One request on a connection of its own; its status, its time, and whether a refusal said when to come back.
struct Answer {
    int status = 0;
    double milliseconds = 0;
    bool has_retry_after = false;
    std::string body;
};

Answer AskOnce(const Endpoint& server, ClientSession& session, const Call& call, const std::string& from) {
    Answer answer;
    const auto start = Clock::now();
    try {
        asio::io_context io;
        asio::ip::tcp::socket socket(io);
        const timeval patience{.tv_sec = 5};
        socket.open(asio::ip::tcp::v4());
        for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO})
            setsockopt(socket.native_handle(), SOL_SOCKET, option, &patience, sizeof patience);
        socket.connect(server);
        auto message = Message(session, call);
        message.set("X-Forwarded-For", from);
        http::write(socket, message);
        boost::beast::flat_buffer buffer;
        http::response<http::string_body> response;
        http::read(socket, buffer, response);
        answer.status = static_cast<int>(response.result_int());
        answer.has_retry_after = response.count("Retry-After") > 0;
        answer.body = response.body();
        session.Learn(call.kind, ServerResponse({answer.status, answer.body}));
    } catch (const boost::system::system_error&) {
        answer.status = 0;
    }
    answer.milliseconds = MillisecondsSince(start);
    return answer;
}

// Throws unless the service takes it.
void Now(const Endpoint& server, ClientSession& session, const Call& call, const std::string& from) {
    const Answer answer = AskOnce(server, session, call, from);
    if (answer.status < 200 || answer.status >= 300)
        throw std::runtime_error(fmt::format("{}: {} {}", call.operation, answer.status, answer.body));
}

// A player who saves what the game saves most, and has a score in the ranking.
struct Player {
    Player(const Endpoint& server, int number) : from(Forwarded(kPlayersNetworks + number)) {
        const std::string name = fmt::format("player{}", number);
        Now(server, session, calls::GuestSignUp(name, name, ""), from);
        Now(server, session, calls::SetNickname(name), from);
        const auto insert = [&](const char* table, const TableParam& columns) {
            const Answer answer = AskOnce(server, session, calls::Insert(table, columns), from);
            return ServerResponse({answer.status, answer.body}).Text("inDate");
        };
        inventory = insert("user_inventory", ManyColumns("i", 60));
        profile = insert("user_profile", ManyColumns("p", 40));
        const std::string ranking = insert("user_ranking", {});
        Now(server, session,
            calls::UpdateScore(kRanking, "user_ranking", ranking,
                               {{"power", number + 1}, {"extra", "1,1,0,1,21"}}),
            from);
        read_top = FromProxy(RequestBytes(session, calls::GetRankList(kRanking, 100)), from);
    }

    Asker Saving(Tally& tally) {
        return {AddressOf(1),
                [this] {
                    return FromProxy(RequestBytes(session, TypicalSave(session, inventory, profile, ++saves)),
                                     from);
                },
                &tally};
    }
    Asker Reading(Tally& tally) {
        return {AddressOf(1), [this] { return read_top; }, &tally};
    }

    std::string from;
    ClientSession session;
    std::string inventory, profile, read_top;
    std::int64_t saves = 0;
};

// A crowd's part: each of its members asks again as soon as it has its answer, on a thread of its own, from
// when it starts until its head start and the players' time have passed.
struct Crowd {
    std::string name;
    std::deque<std::function<std::string()>> asks;
    std::vector<Tally> tallies;
    std::vector<Asker> askers;

    void Add(std::function<std::string()> ask) { asks.push_back(std::move(ask)); }

    std::jthread Start(const Endpoint& server, Clock::duration time) {
        tallies.resize(asks.size());
        for (std::size_t i = 0; i < asks.size(); ++i) askers.push_back({AddressOf(2), asks[i], &tallies[i]});
        return std::jthread([this, server, time] { LightPlayers(server, 2).Closed(askers, time); });
    }

    std::string Report(Clock::duration time) const {
        std::map<int, int> statuses;
        std::size_t answered = 0;
        for (const Tally& tally : tallies) {
            answered += tally.latencies.size();
            for (const auto& [status, count] : tally.statuses) statuses[status] += count;
        }
        return fmt::format("{} answers, {:.0f} a second, by status {}", answered,
                           static_cast<double>(answered) / std::chrono::duration<double>(time).count(),
                           statuses);
    }
};

struct Beside {
    std::string name;
    Tally saves;
    std::vector<Answer> newcomers;
    std::vector<Answer> owner;
    std::string crowd;
};

int Run() {
    const TemporaryFolder folder;
    ServerProcess server({"serve", "--data", folder.path(), "--listen", "127.0.0.1:0", "--behind-proxy"},
                         ServerProcess::Apart::yes);
    const Endpoint address = EndpointOf(server);

    std::deque<Player> players;
    for (int i = 0; i < kPlayers; ++i) players.emplace_back(address, i);
    std::deque<ClientSession> guests(110), renewers(200);
    for (std::size_t i = 0; i < guests.size(); ++i) {
        const std::string name = fmt::format("guest{}", i);
        Now(address, guests[i], calls::GuestSignUp(name, name, ""),
            Forwarded(kGuestsNetworks + static_cast<int>(i)));
    }
    for (std::size_t i = 0; i < renewers.size(); ++i) {
        const std::string name = fmt::format("renewer{}", i);
        Now(address, renewers[i], calls::GuestSignUp(name, name, ""),
            Forwarded(kRenewersNetworks + static_cast<int>(i)));
    }
    ClientSession owner;
    Now(address, owner, calls::SandboxIdentity(FederationType::Google, kVictim, kOwnersPassphrase),
        Forwarded(kOwnersNetwork));

    LightPlayers driving(address, kDrivers);
    const auto save = [&](Tally& tally, Clock::duration time) {
        std::vector<Asker> askers;
        for (Player& player : players) askers.push_back(player.Saving(tally));
        driving.Closed(askers, time);
    };
    const auto read = [&](Tally& tally, Clock::duration time) {
        std::vector<Asker> askers;
        for (Player& player : players) askers.push_back(player.Reading(tally));
        driving.Closed(askers, time);
    };

    Tally alone;
    save(alone, kSaveTime);

    std::vector<std::function<Crowd()>> crowds;
    crowds.push_back([&] {
        Crowd crowd{"110 guests of 110 networks signing in again and again"};
        for (std::size_t i = 0; i < guests.size(); ++i) {
            const std::string name = fmt::format("guest{}", i);
            const std::string bytes = FromProxy(RequestBytes(guests[i], calls::GuestLogin(name, name, "")),
                                                Forwarded(kGuestsNetworks + static_cast<int>(i)));
            crowd.Add([bytes] { return bytes; });
        }
        return crowd;
    });
    crowds.push_back([&] {
        Crowd crowd{"first sign-ups from 500 networks"};
        for (int network = 0; network < 500; ++network) {
            crowd.Add([network, count = std::make_shared<int>(0)] {
                const int number = ++*count;
                const std::string name = fmt::format("burst{}.{}", network, number);
                ClientSession session;
                return FromProxy(RequestBytes(session, calls::GuestSignUp(name, name, "")),
                                 Forwarded(kSignUpNetworks + network, 1 + number % 250));
            });
        }
        return crowd;
    });
    crowds.push_back([&] {
        Crowd crowd{"passphrase guessers from 200 networks"};
        for (int network = 0; network < 200; ++network) {
            ClientSession session;
            const std::string bytes = FromProxy(
                RequestBytes(session, calls::SandboxIdentity(FederationType::Google, kVictim, "a guess")),
                Forwarded(kGuessersNetworks + network));
            crowd.Add([bytes] { return bytes; });
        }
        return crowd;
    });

    std::vector<Beside> besides;
    for (std::size_t pattern = 0; pattern < crowds.size(); ++pattern) {
        Crowd crowd = crowds[pattern]();
        Beside& beside = besides.emplace_back();
        beside.name = crowd.name;
        std::jthread running = crowd.Start(address, kHeadStart + kSaveTime);
        std::this_thread::sleep_for(kHeadStart);
        std::jthread newcomers([&] {
            for (int i = 0; i < kNewcomers; ++i) {
                std::this_thread::sleep_for(kSaveTime / (kNewcomers + 1));
                const std::string name = fmt::format("new{}.{}", pattern, i);
                ClientSession session;
                beside.newcomers.push_back(
                    AskOnce(address, session, calls::GuestSignUp(name, name, ""),
                            Forwarded(kNewcomersNetworks + 64 * static_cast<int>(pattern) + i)));
            }
        });
        std::jthread owners;
        if (pattern == 2) {
            owners = std::jthread([&] {
                for (int i = 0; i < kOwnerSignIns; ++i) {
                    std::this_thread::sleep_for(kSaveTime / (kOwnerSignIns + 1));
                    beside.owner.push_back(
                        AskOnce(address, owner,
                                calls::SandboxIdentity(FederationType::Google, kVictim, kOwnersPassphrase),
                                Forwarded(kOwnersNetwork)));
                }
            });
        }
        save(beside.saves, kSaveTime);
        newcomers.join();
        if (owners.joinable()) owners.join();
        running.join();
        beside.crowd = crowd.Report(kHeadStart + kSaveTime);
    }

    Tally reads_alone, reads_beside;
    read(reads_alone, kReadTime);
    Crowd renewing{"200 accounts renewing their tokens"};
    for (std::size_t i = 0; i < renewers.size(); ++i) {
        const std::string bytes = FromProxy(RequestBytes(renewers[i], calls::RefreshToken()),
                                            Forwarded(kRenewersNetworks + static_cast<int>(i)));
        renewing.Add([bytes] { return bytes; });
    }
    {
        std::jthread running = renewing.Start(address, kHeadStart + kReadTime);
        std::this_thread::sleep_for(kHeadStart);
        read(reads_beside, kReadTime);
    }

    Goals goal;
    const auto saves_line = [](const Tally& tally) {
        return fmt::format("99th percentile {:.1f} ms, median {:.1f} ms, {:.0f} saves a second, {} refused",
                           tally.Percentile(0.99), tally.Percentile(0.5), tally.PerSecond(kSaveTime),
                           tally.errors);
    };
    goal(alone.errors == 0 && alone.Percentile(0.99) < kGoalSaveMilliseconds,
         fmt::format("{} players saving alone: {} (goal: under {:.0f} ms, none refused)", kPlayers,
                     saves_line(alone), kGoalSaveMilliseconds));
    for (const Beside& beside : besides) {
        fmt::print("beside {}: {}\n", beside.name, beside.crowd);
        goal(beside.saves.errors == 0 && beside.saves.Percentile(0.99) < kGoalSaveMilliseconds,
             fmt::format("  players: {} (goal: under {:.0f} ms, none refused)", saves_line(beside.saves),
                         kGoalSaveMilliseconds));
        std::map<int, int> statuses;
        std::vector<double> times;
        bool all_clear = std::ssize(beside.newcomers) == kNewcomers;
        for (const Answer& answer : beside.newcomers) {
            ++statuses[answer.status];
            times.push_back(answer.milliseconds);
            all_clear =
                all_clear && (answer.status == 201 || (answer.status == 429 && answer.has_retry_after));
        }
        const double slowest = Percentile(times, 1);
        goal(all_clear && slowest < kGoalNewcomerMilliseconds,
             fmt::format(
                 "  newcomers signing up: by status {}, slowest {:.0f} ms, median {:.0f} ms (goal: each "
                 "201, or 429 with a time to come back, within {:.0f} ms)",
                 statuses, slowest, Percentile(times, 0.5), kGoalNewcomerMilliseconds));
        if (beside.owner.empty()) continue;
        std::vector<double> owner_times;
        std::vector<int> owner_statuses;
        for (const Answer& answer : beside.owner) {
            owner_times.push_back(answer.milliseconds);
            owner_statuses.push_back(answer.status);
        }
        const bool all_in = std::ranges::all_of(owner_statuses, [](int status) { return status == 200; });
        goal(all_in && Percentile(owner_times, 1) < kGoalOwnerMilliseconds,
             fmt::format(
                 "  the owner signs in from where it did before: {}, slowest {:.0f} ms (goal: 200 each, "
                 "within {:.0f} ms)",
                 owner_statuses, Percentile(owner_times, 1), kGoalOwnerMilliseconds));
    }
    fmt::print("beside {}: {}\n", renewing.name, renewing.Report(kHeadStart + kReadTime));
    goal(reads_alone.errors + reads_beside.errors == 0 &&
             reads_beside.PerSecond(kReadTime) >= kGoalReadsKept * reads_alone.PerSecond(kReadTime),
         fmt::format(
             "{} players reading the top 100: {:.0f} a second alone (99th percentile {:.2f} ms), "
             "{:.0f} beside them ({:.2f} ms), {} refused (goal: at least {:.0f} % of alone, none refused)",
             kPlayers, reads_alone.PerSecond(kReadTime), reads_alone.Percentile(0.99),
             reads_beside.PerSecond(kReadTime), reads_beside.Percentile(0.99),
             reads_alone.errors + reads_beside.errors, kGoalReadsKept * 100));
    PeakMemoryGoal(goal, PeakMegabytes(server.id()));
    return goal.all_met ? 0 : 1;
}

}  // namespace
}  // namespace ember

int main() {
    ember::service_bench::RaiseDescriptorLimit();
    return ember::Run();
}
