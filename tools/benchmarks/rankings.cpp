// Links: ember_wiring
// Fills all six rankings with 100,000 players each and times what the ranking page asks of the real server
// over loopback: the own place, from last place, and the top hundred. Exits with 1 when the goal is missed.
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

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

constexpr int kRankedPlayers = 100'000;
constexpr int kRounds = 200;
constexpr double kGoalMilliseconds = 10;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The one player who reads the rankings, on a connection of its own.
class Reader {
public:
    explicit Reader(const asio::ip::tcp::endpoint& server) : socket_(io_) {
        socket_.connect(server);
        socket_.set_option(asio::ip::tcp::no_delay(true));
        Now(calls::GuestSignUp("reader", "reader", ""));
        Now(calls::SetNickname("reader"));
        row_ = Now(calls::Insert("user_ranking")).Text("inDate");
    }

    ServerResponse Now(const Call& call) {
        const http::response<http::string_body> answer = service_bench::Ask(socket_, call, session_);
        const ServerResponse response({static_cast<int>(answer.result_int()), answer.body()});
        if (!response.IsSuccess()) throw std::runtime_error(call.operation + ": " + response.message());
        session_.Learn(call.kind, response);
        return response;
    }

    // The lowest score of all, so that the own place is the last.
    void ScoreLast(const Ranking& ranking) {
        Now(calls::UpdateScore(ranking.id, "user_ranking", row_,
                               {{std::string(ranking.column), 0.5}, {"extra", "1,1,0,1,21"}}));
    }

private:
    asio::io_context io_;
    asio::ip::tcp::socket socket_;
    ClientSession session_;
    std::string row_;
};

void FillRankings(const std::filesystem::path& folder) {
    backend::CreateDatabaseIfAbsent(folder);
    backend::Database db = backend::OpenDatabase(folder);
    backend::Transaction transaction(db);
    Random random;
    for (int i = 0; i < kRankedPlayers; ++i) {
        db.Run("INSERT INTO accounts (in_date, gamer_id, nickname) VALUES (?1, ?1, ?1)",
               fmt::format("r{}", i));
        const auto account = db.LastInsertId();
        for (const Ranking& ranking : kRankings) {
            db.Run("INSERT INTO scores VALUES (?1, ?2, ?3, ?3, 0, '12,150,0,3,21')", account, ranking.column,
                   random.Integer(1, 1'000'000));
        }
    }
    transaction.Commit();
}

int Run() {
    const TemporaryFolder folder;
    // The server reads the rankings when it starts.
    FillRankings(folder.path());
    ServerProcess server({"serve", "--data", folder.path(), "--listen", "127.0.0.1:0"});
    const asio::ip::tcp::endpoint address = EndpointOf(server);
    Reader reader(address);
    for (const Ranking& ranking : kRankings) reader.ScoreLast(ranking);

    std::vector<double> own, top, both;
    for (int round = 0; round < kRounds; ++round) {
        for (const Ranking& ranking : kRankings) {
            const auto start = Clock::now();
            const ServerResponse place = reader.Now(calls::GetMyRank(ranking.id));
            own.push_back(MillisecondsSince(start));
            const auto between = Clock::now();
            const ServerResponse list = reader.Now(calls::GetRankList(ranking.id, 100));
            top.push_back(MillisecondsSince(between));
            both.push_back(MillisecondsSince(start));
            if (round == 0 && (place.Rows("rows").size() != 1 || list.Rows("rows").size() != 100))
                throw std::runtime_error(fmt::format("{}: {} own rows and {} listed", ranking.column,
                                                     place.Rows("rows").size(), list.Rows("rows").size()));
        }
    }
    fmt::print("six rankings of {} players, {} reads of each\n", kRankedPlayers + 1, kRounds);
    fmt::print("own place (last): 99th percentile {:.2f} ms, worst {:.2f} ms\n", Percentile(own, 0.99),
               Percentile(own, 1));
    fmt::print("top 100: 99th percentile {:.2f} ms, worst {:.2f} ms\n", Percentile(top, 0.99),
               Percentile(top, 1));
    const double p99 = Percentile(both, 0.99);
    const bool met = p99 < kGoalMilliseconds;
    fmt::print("{} both: 99th percentile {:.2f} ms (goal: under {:.0f})\n", met ? "met   " : "MISSED", p99,
               kGoalMilliseconds);
    return met ? 0 : 1;
}

}  // namespace
}  // namespace ember

int main() {
    return ember::Run();
}
