/*
 * Checks that the top lists kept for readers match what the database would give, and that they
 * change just when a batch of requests moves them. Board holds a real service over a temporary
 * folder: SignUp makes a player with a ranking row, Score builds a write to that row, and Top and
 * TopFromDatabase ask the same question by two paths. Scores have an effect only once they go
 * through Handle or HandleAll. At least one player must have signed up before a list is asked for,
 * because the question carries a player's token.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "backend/operator.h"
#include "backend/play/rankings.h"
#include "backend/service.h"
#include "tests/backend/small_content.h"
#include "tests/support/temporary_folder.h"

namespace ember::backend {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr std::string_view kPower = kPowerRanking.id;

// A service whose players each hold a power score, read beside the writer as a server reads it.
class Board {
public:
    Board() : service_({.folder = folder_.path(), .clock = [] { return ToTicks({.year = 2030}); }}) {
        WriteSmallContent(folder_.path());
        service_.Publish(folder_.path());
    }

    struct Player {
        std::string name, token, row;
        // The last number used. Sign-up itself goes out with 0, the nickname takes 1 and the row
        // 2, so a player's first score carries 3.
        std::int64_t sequence = 0;
    };

    // Each from an address of its own, so that the bound on sign-ups keeps none out.
    Player& SignUp(const std::string& name) {
        Player& player = players_.emplace_back();
        player.name = name;
        const std::string peer = fmt::format("10.{}.{}.1", players_.size() / 256, players_.size() % 256);
        const nlohmann::json guest = {{"id", name}, {"password", name}};
        player.token = Body(service_.Handle({"guest/sign-up", "", 0, guest.dump(), peer})).at("token");
        Write(player, "account/nickname", {{"nickname", name}});
        player.row = Body(Write(player, "rows/insert",
                                {{"table", "user_ranking"}, {"columns", nlohmann::json::object()}}))
                         .at("inDate");
        return player;
    }

    // Only builds the request, but takes the player's next sequence number at once, so a player's
    // requests should be sent in the order they were built. The score travels as text, 90 as {"N":
    // "90"}.
    protocol::Request Score(Player& player, double score, const std::string& extra = "1,1,0,1,82") {
        const nlohmann::json columns = {{"power", {{"N", fmt::format("{}", score)}}},
                                        {"extra", {{"S", extra}}}};
        const nlohmann::json body = {
            {"ranking", kPower}, {"table", "user_ranking"}, {"inDate", player.row}, {"columns", columns}};
        return {"ranking/score", player.token, ++player.sequence, body.dump()};
    }

    protocol::Reply Write(Player& player, const std::string& operation, const nlohmann::json& body) {
        return service_.Handle({operation, player.token, ++player.sequence, body.dump()});
    }

    // As a server answers it, beside the writer.
    protocol::Reply Top(std::int64_t limit = 100, std::string_view ranking = kPower) {
        return service_.HandleRead(TopRequest(limit, ranking));
    }
    // On the writer's connection, from the database.
    protocol::Reply TopFromDatabase(std::int64_t limit = 100, std::string_view ranking = kPower) {
        return service_.Handle(TopRequest(limit, ranking));
    }

    std::vector<std::string> Names(std::int64_t limit = 100) {
        std::vector<std::string> names;
        // Held in a variable because at() returns a reference into it. Before C++23, looping
        // straight over Body(...).at("rows") would read a temporary already destroyed.
        const nlohmann::json answer = Body(Top(limit));
        for (const auto& row : answer.at("rows")) names.push_back(row.at("nickname").at("S"));
        return names;
    }

    Service& service() { return service_; }
    const std::filesystem::path& folder() const { return folder_.path(); }
    Player& player(std::size_t i) { return players_.at(i); }

private:
    // A status of 300 or more fails the test but does not stop it, and an empty body makes parse
    // throw, so replies such as a 204 don't go through here.
    static nlohmann::json Body(const protocol::Reply& reply) {
        EXPECT_LT(reply.status, 300) << reply.body;
        return nlohmann::json::parse(reply.body);
    }

    // Asks as the player who signed up last, so that player must still be able to ask; the tests
    // ban or withdraw others.
    protocol::Request TopRequest(std::int64_t limit, std::string_view ranking) {
        const nlohmann::json body = {{"ranking", ranking}, {"limit", limit}};
        return {"ranking/top", players_.back().token, 0, body.dump()};
    }

    // Declared before the service, so the folder exists when the service is built and outlives it
    // on destruction.
    TemporaryFolder folder_;
    Service service_;
    // A deque, because adding at its end leaves references to earlier players valid, as SignUp
    // hands them out.
    std::deque<Player> players_;
};

TEST(TopLists, AreAnsweredAsTheDatabaseWouldAnswerThem) {
    Board board;
    for (const char* name : {"Ann", "Bob", "Cat"}) board.SignUp(name);
    board.service().Handle(board.Score(board.player(0), 90));
    // The large number and the quotes, accent and line break make the two bodies differ if either
    // path formats or escapes in its own way. Ann and Cat tie at 90, so a limit of 2 also compares
    // which of them comes first.
    board.service().Handle(board.Score(board.player(1), 1.5e30, "a \"quoted\" caf\u00e9\n"));
    board.service().Handle(board.Score(board.player(2), 90));
    for (const std::int64_t limit : {1, 2, 3, 100}) {
        EXPECT_EQ(board.Top(limit).body, board.TopFromDatabase(limit).body) << limit;
    }
    EXPECT_EQ(board.Top(100, kStageRanking.id).body, R"({"rows":[]})");
    // What is refused is refused as before.
    for (const auto& [limit, ranking] :
         {std::pair<std::int64_t, std::string_view>{0, kPower}, {101, kPower}, {10, "no such ranking"}}) {
        const protocol::Reply read = board.Top(limit, ranking),
                              written = board.TopFromDatabase(limit, ranking);
        EXPECT_GE(read.status, 400);
        EXPECT_EQ(read.status, written.status);
        EXPECT_EQ(read.body, written.body);
    }
}

TEST(TopLists, FollowTheBatchesThatMoveThemAndNoOthers) {
    Board board;
    // Scores 1000 and up: the first player is the 101st, just below the list.
    for (int i = 0; i <= TopLists::kLongest; ++i) {
        Board::Player& player = board.SignUp(fmt::format("P{}", i));
        board.service().Handle(board.Score(player, 1000 + i));
    }
    ASSERT_THAT(board.Names(), SizeIs(100));
    EXPECT_EQ(board.Names(1), std::vector<std::string>{"P100"});

    // Below the list before and after, as it was, and no score at all.
    const auto published = board.service().TopListsNow();
    // The list runs from P1 with 1001 to P100 with 1100. P0 goes from 1000 to 999, still under it,
    // and P5 writes the 1005 it already has.
    const std::vector<protocol::Request> unmoved = {board.Score(board.player(0), 999),
                                                    board.Score(board.player(5), 1005)};
    board.service().HandleAll(unmoved);
    board.Write(board.player(7), "account/country", {{"countryCode", "KR"}});
    EXPECT_EQ(board.service().TopListsNow(), published);

    // A score written in one batch is read after it.
    board.service().Handle(board.Score(board.player(0), 5000));
    EXPECT_NE(board.service().TopListsNow(), published);
    EXPECT_THAT(board.Names(2), ElementsAre("P0", "P100"));
    // P0 now leads, followed by P100 down to P2, which makes 100 and pushes P1 out.
    EXPECT_EQ(board.Names().back(), "P2");

    // A score of nothing has no place, and the one below comes up.
    board.service().Handle(board.Score(board.player(6), 0));
    EXPECT_EQ(board.Names().back(), "P1");
    EXPECT_THAT(board.Names(), testing::Not(testing::Contains("P6")));

    // No score moves here, but the rows carry nicknames, so a new name must reach the list too.
    board.Write(board.player(100), "account/nickname", {{"nickname", "Top"}});
    EXPECT_THAT(board.Names(2), ElementsAre("P0", "Top"));

    EXPECT_EQ(board.Write(board.player(0), "account/withdraw", nlohmann::json::object()).status, 204);
    EXPECT_EQ(board.Names(1), std::vector<std::string>{"Top"});
    // Of 101 players, P6 has no score and P0 has withdrawn, which leaves 99.
    EXPECT_THAT(board.Names(), SizeIs(99));
}

// An operator writes on a connection of its own, which the next batch notices.
TEST(TopLists, FollowAnOperatorWithTheNextBatch) {
    Board board;
    for (int i = 0; i < 3; ++i)
        board.service().Handle(board.Score(board.SignUp(fmt::format("P{}", i)), 10 + i));
    Operator(board.folder()).SetBanned("P1", true);
    // The write has nothing to do with rankings; it is there to give the service a batch in which
    // to notice the ban. Scores were 10, 11 and 12, so without P1 the order is P2, P0.
    board.Write(board.player(0), "account/country", {{"countryCode", "KR"}});
    EXPECT_THAT(board.Names(), ElementsAre("P2", "P0"));
    Operator(board.folder()).ResetRanking("power", kTicksPerMinute);
    board.Write(board.player(0), "account/country", {{"countryCode", "JP"}});
    EXPECT_THAT(board.Names(), testing::IsEmpty());
}

}  // namespace
}  // namespace ember::backend
