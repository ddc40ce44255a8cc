/*
 * Sends a player's row calls through the service on both transports and compares the answers with
 * what the desk reads from the same folder. Writes go through TestPlayer::Change, which first
 * finds or makes the row and so learns the key that an update needs. The tests cover exact values,
 * transactions, size bounds, and changes made by an operator behind the writer's back. RecentRows,
 * which keeps rows within a byte bound, is also driven directly without a service, and a last test
 * checks random draws.
 */
#include "backend/play/player_rows.h"
#include "rules/player_table.h"
#include "tests/service/service_fixture.h"

namespace ember {
namespace {

using platform::TextOf;

TEST_P(ServiceTest, ValuesComeBackExactlyAndColumnsMerge) {
    TestPlayer& ann = Guest("Ann");
    // 639'000'000'000'000'001 lies beyond 2^53, where a double can no longer hold each integer.
    // Read back through a double it would lose its final 1, so the number must stay a 64-bit
    // integer the whole way.
    Row row = {{"ticks", std::int64_t{639'000'000'000'000'001}},
               {"third", 1.0 / 3},
               {"huge", 1.5e300},
               {"whole", 3e7f},
               {"text", "한글 \"'\n"},
               {"list", std::vector{3, 1, 2}},
               {"no_list", std::vector<int>{}},
               {"map", std::map<std::string, int>{{"N", 1}}},
               {"no_map", std::map<std::string, int>{}}};
    EXPECT_EQ(ann.Status(calls::Insert("user_profile", row)), 201);
    // The second insert answers 208 and must change nothing. The comparison with `row` below still
    // expects the first text, not "again".
    EXPECT_EQ(ann.Status(calls::Insert("user_profile", {{"text", "again"}})), 208);
    // Change sends its own insert for the row that is already there and takes that row's inDate
    // from the answer.
    const auto change = ann.Change("user_profile", {{"list", std::vector{7}}, {"new", 1}});
    ann.Ask(calls::Update(change));

    // An update replaces a column as a whole and leaves the ones it does not name. The list
    // becomes 7 alone, not 3, 1, 2, 7.
    row["list"] = std::vector{7};
    // The stored row also carries its own key and its owner's, which the player never sent as
    // columns, so they are added before the two are compared.
    row.insert({{"new", 1}, {"inDate", change.inDate}, {"owner_inDate", change.owner_inDate}});
    const Row stored = ann.Stored("user_profile");
    EXPECT_EQ(stored, row);
    EXPECT_EQ(TextOf(stored, "ticks"), "639000000000000001");
    EXPECT_EQ(TextOf(stored, "whole"), "30000000");
    EXPECT_EQ(platform::DoubleOf(stored, "third"), 1.0 / 3);
}

TEST_P(ServiceTest, ATransactionIsAllOrNothingAndOnlyOverOwnRows) {
    TestPlayer& ann = Guest("Ann");
    std::vector<platform::RowUpdate> updates;
    for (const auto& [id, table] : EnumNames(PlayerTable{}))
        updates.push_back(ann.Change(std::string(table), {{"a", 1}}));
    updates.push_back(ann.Change("user_art", {}));

    // Bob's row is tried twice with Bob's key: first under his own owner, then under Ann's.
    // Claiming to own the row must not help, so both tries answer 404.
    platform::RowUpdate theft = Guest("Bob").Change("user_inventory", {{"i_1", 0}});
    for (const std::string& owner : {std::string(theft.owner_inDate), ann.client.owner_inDate()}) {
        theft.owner_inDate = owner;
        auto with_theft = updates;
        // The foreign update goes last, so the valid ones before it would already have been
        // applied if the transaction were not undone as a whole.
        with_theft.push_back(theft);
        EXPECT_EQ(ann.Status(calls::Transaction(with_theft)), 404);
    }
    EXPECT_EQ(desk_->ReadRow("Bob", "user_inventory"), "{}");
    // Change made the row without columns, so "{}" here means that none of Ann's own updates
    // survived the refusals.
    EXPECT_EQ(desk_->ReadRow("Ann", "user_zodo"), "{}");
    EXPECT_EQ(ann.Status(calls::Transaction(updates)), 204);
    EXPECT_EQ(desk_->ReadRow("Ann", "user_zodo"), R"({"a":1})");
}

TEST_P(ServiceTest, RowsGrowOnlyToTheirBoundsAndAnAccountToItsShare) {
    TestPlayer& ann = Guest("Ann");
    // A text column of so many bytes with its name; {"S":"..."} takes eight over the text's own.
    const auto column = [](const std::string& name, std::int64_t bytes, char fill = 'x') {
        // The name and the eight bytes around the text count too. For the name "a" and 100 bytes
        // the text is 100 - 8 - 1 = 91 characters long. `bytes` must be at least 8 plus the name's
        // length, or the string would be asked for a negative size.
        return platform::TableParam{{name, std::string(bytes - 8 - std::ssize(name), fill)}};
    };
    const auto write = [&](const std::string& table, platform::TableParam param) {
        return ann.Status(calls::Update(ann.Change(table, std::move(param))));
    };
    EXPECT_EQ(write("user_quest", column("a", backend::kMaxColumnBytes + 1)), 413);
    EXPECT_EQ(write("user_quest", column("a", backend::kMaxColumnBytes)), 204);

    const std::int64_t columns_a_row = backend::kMaxRowBytes / backend::kMaxColumnBytes;
    std::int64_t stored = backend::kMaxColumnBytes;
    bool is_account_full = false;
    for (const auto& [id, table] : EnumNames(PlayerTable{})) {
        // This row already holds one column of the largest size, which `stored` starts with. It is
        // kept aside so that the last bytes of the account can be measured on a row with room of
        // its own.
        if (table == "user_quest") continue;
        for (std::int64_t i = 0; i < columns_a_row && !is_account_full; ++i) {
            is_account_full =
                write(std::string(table), column(fmt::format("{}", i), backend::kMaxColumnBytes - 1)) != 204;
            // Only accepted writes count. The one that is refused must leave nothing, or the room
            // worked out below would be wrong.
            if (!is_account_full) stored += backend::kMaxColumnBytes - 1;
        }
        if (is_account_full) break;
        EXPECT_EQ(write(std::string(table), column("one more", backend::kMaxColumnBytes)), 413) << table;
    }
    EXPECT_TRUE(is_account_full);
    // The room that is left, to the byte.
    const std::int64_t room = std::max<std::int64_t>(backend::kMaxAccountBytes - stored, 16);
    EXPECT_EQ(write("user_quest", column("one more", room + 1)), 413);
    EXPECT_EQ(write("user_quest", column("one more", room)), 204);
    EXPECT_EQ(write("user_quest", {{"b", 1}}), 413);
    // What is full may be changed in place, or shrink, and then grow again.
    EXPECT_EQ(write("user_quest", column("a", backend::kMaxColumnBytes, 'y')), 204);
    // Turning the long text into a number frees the account's bytes, so the new column "b" that
    // was refused above is now taken.
    EXPECT_EQ(write("user_quest", {{"a", 1}}), 204);
    EXPECT_EQ(write("user_quest", {{"b", 1}}), 204);
    // A write that shrinks a full row more than it grows it is taken, whichever of its columns' names
    // comes first, and one that grows it is not.
    const auto first =
        std::ranges::find_if(EnumNames(PlayerTable{}), [](const auto& t) { return t.name != "user_quest"; });
    // The loop above went through the tables in the same order, so this is the row it filled
    // first.
    const std::string full(first->name);
    // "00" sorts before "7", so taking the columns by name meets the growth before the shrinking.
    // The bound has to be judged on the whole write, not after each column.
    EXPECT_EQ(write(full, {{"00", std::string(100, 'x')}, {"7", 1}}), 204);
    EXPECT_EQ(write(full, {{"01", std::string(4000, 'x')},
                           {"02", std::string(4000, 'x')},
                           {"03", std::string(4000, 'x')},
                           {"6", 1}}),
              413);
}

TEST_P(ServiceTest, AColumnPreparedOnTheFolderReachesThePlayer) {
    TestPlayer& ann = Guest("Ann");
    const char* value = R"({"a":[639000000000000001,0.5],"b":"x"})";
    // The desk writes the JSON text straight to the folder, past the service's own calls. The
    // player must still get the large integer whole from a list within a map.
    desk_->SetColumn(desk_->LastPlayer(), "user_mail", "c", value);
    EXPECT_EQ(desk_->ReadRow("Ann", "user_mail"), fmt::format(R"({{"c":{}}})", value));
    EXPECT_EQ(ann.Stored("user_mail").at("c").map().at("a").list().at(0).ToLong(), 639'000'000'000'000'001);
}

// The writer keeps the rows it saves lately; what another connection writes meanwhile is not hidden by them.
TEST_P(ServiceTest, ASaveAfterAnOperatorsChangeIsStoredWhole) {
    TestPlayer& ann = Guest("Ann");
    ann.Ask(calls::Update(ann.Change("user_mail", {{"c", 1}, {"d", 2}})));
    desk_->SetColumn(desk_->LastPlayer(), "user_mail", "c", "5");
    // `c` is sent as 1, the value the writer saved last, while the database now holds 5. A save
    // that compared only with the kept row would take `c` as unchanged and leave the 5.
    ann.Ask(calls::Update(ann.Change("user_mail", {{"c", 1}, {"d", 3}})));
    EXPECT_EQ(desk_->ReadRow("Ann", "user_mail"), R"({"c":1,"d":3})");
}

// A refused insert leaves no row, neither in the database nor among the rows that the writer keeps.
TEST_P(ServiceTest, ARefusedInsertLeavesNoRowBehind) {
    TestPlayer& ann = Guest("Ann");
    // The text alone has the size of a full column, so its name and the bytes around it put it
    // over the bound.
    EXPECT_EQ(ann.Status(calls::Insert("user_quest", {{"a", std::string(backend::kMaxColumnBytes, 'x')}})),
              413);
    EXPECT_EQ(desk_->ReadRow("Ann", "user_quest"), "{}");
    // Later, so that the row is made with another key.
    now_ += kTicksPerSecond;
    // The answer is 201 and not 208, which shows that the refused insert is not remembered as an
    // existing row.
    EXPECT_EQ(ann.Status(calls::Insert("user_quest", {{"a", 1}})), 201);
    EXPECT_EQ(ann.Status(calls::Update(ann.Change("user_quest", {{"a", 2}}))), 204);
    EXPECT_EQ(desk_->ReadRow("Ann", "user_quest"), R"({"a":2})");
}

TEST(RecentRows, TheLeastRecentlyUsedGoBeyondTheBound) {
    const auto row = [](std::int64_t bytes) {
        // The column's name takes one byte and its digits `bytes` - 1, so the stated size matches
        // the contents.
        return backend::RecentRows::Row{
            .in_date = "x", .bytes = bytes, .columns = {{"a", std::string(bytes - 1, '1')}}};
    };
    backend::RecentRows recent(9'000);
    recent.Keep(1, 1, row(3000));
    recent.Keep(2, 1, row(3000));
    // Finding a row counts as using it. Row 1 moves ahead of row 2 here, so keeping row 3 drops
    // row 2 although row 1 is older.
    ASSERT_NE(recent.Find(1, 1), nullptr);
    recent.Keep(3, 1, row(3000));
    EXPECT_EQ(recent.Find(2, 1), nullptr);
    EXPECT_NE(recent.Find(1, 1), nullptr);
    EXPECT_NE(recent.Find(3, 1), nullptr);
    EXPECT_LE(recent.Bytes(), 9'000u);
    // A row larger than the bound is kept alone, while it is used.
    recent.Keep(4, 1, row(20'000));
    EXPECT_NE(recent.Find(4, 1), nullptr);
    EXPECT_EQ(recent.Find(1, 1), nullptr);

    // What a request that is taken back changed is forgotten, and what a committed one changed is kept.
    recent.Keep(5, 2, row(10));
    recent.BeginRequest();
    recent.NoteChange(5, 2);
    // Row 5 was noted as changed since BeginRequest, so what is kept of it may not match the
    // database once the request is undone, and it has to go.
    recent.ForgetRequest();
    EXPECT_EQ(recent.Find(5, 2), nullptr);
    recent.Keep(5, 2, row(10));
    recent.BeginRequest();
    recent.NoteChange(5, 2);
    recent.Commit();
    // The commit has closed the batch, so forgetting afterwards must not reach the row that it
    // changed.
    recent.ForgetBatch();
    EXPECT_NE(recent.Find(5, 2), nullptr);
}

TEST_P(ServiceTest, DrawsFollowTheCardsWeightsWhichStayHidden) {
    TestPlayer& ann = Guest("Ann");
    const Row card = ann.Ask(calls::GetProbabilityCards()).Rows().at(0);
    EXPECT_EQ(TextOf(card, "probabilityName"), "box");
    const std::string id = TextOf(card, "selectedProbabilityFileId");
    const auto drawn = ann.Ask(calls::Draw(id, 1000)).Rows("elements");
    const auto rare = std::ranges::count(drawn, Row{{"link_kind_value", "1102"}, {"count", "3"}});
    // With a chance of one in four, 1000 draws give 250 on average with a standard deviation of
    // about 14. A margin of 50 is more than three deviations, so chance alone seldom fails this.
    EXPECT_NEAR(rare, 250, 50);
    EXPECT_EQ(std::ranges::count(drawn, Row{{"link_kind_value", "1101"}, {"count", "1"}}), 1000 - rare);
    // 1000 draws in one call were taken above, and one more is refused.
    EXPECT_EQ(ann.Status(calls::Draw(id, 1001)), 400);
    // The same id that can be drawn from is not found as a readable chart, so a player cannot
    // fetch the weights.
    EXPECT_EQ(ann.Status(calls::GetChartContents(id)), 404);
}

}  // namespace
}  // namespace ember
