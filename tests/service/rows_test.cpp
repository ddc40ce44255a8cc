#include "tests/service/service_fixture.h"

namespace ember {
namespace {

using platform::TextOf;

TEST_P(ServiceTest, ValuesComeBackExactlyAndColumnsMerge) {
    TestPlayer& ann = Guest("Ann");
    Row row = {{"ticks", std::int64_t{639'000'000'000'000'001}},
               {"third", 1.0 / 3},
               {"huge", 1.5e300},
               {"whole", 3e7f},
               {"text", "한글 \"'\n"},
               {"list", std::vector{3, 1, 2}},
               {"no_list", std::vector<int>{}},
               {"map", std::map<std::string, int>{{"N", 1}}},
               {"no_map", std::map<std::string, int>{}}};
    EXPECT_EQ(ann.Status(calls::Insert("user_profile", row)), "201");
    EXPECT_EQ(ann.Status(calls::Insert("user_profile", {{"text", "again"}})), "208");
    const auto change = ann.Change("user_profile", {{"list", std::vector{7}}, {"new", 1}});
    ann.Ask(calls::Update(change));

    row["list"] = std::vector{7};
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
    for (const auto table : protocol::kPlayerTables)
        updates.push_back(ann.Change(std::string(table), {{"a", 1}}));
    updates.push_back(ann.Change("user_art", {}));

    platform::RowUpdate theft = Guest("Bob").Change("user_inventory", {{"i_1", 0}});
    for (const std::string& owner : {std::string(theft.owner_inDate), ann.client.owner_inDate()}) {
        theft.owner_inDate = owner;
        auto with_theft = updates;
        with_theft.push_back(theft);
        EXPECT_EQ(ann.Status(calls::Transaction(with_theft)), "404");
    }
    EXPECT_EQ(desk_->ReadRow("Bob", "user_inventory"), "{}");
    EXPECT_EQ(desk_->ReadRow("Ann", "user_zodo"), "{}");
    EXPECT_EQ(ann.Status(calls::Transaction(updates)), "204");
    EXPECT_EQ(desk_->ReadRow("Ann", "user_zodo"), R"({"a":1})");
}

TEST_P(ServiceTest, AColumnPreparedOnTheFolderReachesThePlayer) {
    TestPlayer& ann = Guest("Ann");
    const char* value = R"({"a":[639000000000000001,0.5],"b":"x"})";
    desk_->SetColumn(desk_->LastPlayer(), "user_mail", "c", value);
    EXPECT_EQ(desk_->ReadRow("Ann", "user_mail"), fmt::format(R"({{"c":{}}})", value));
    EXPECT_EQ(ann.Stored("user_mail").at("c").map().at("a").list().at(0).ToLong(), 639'000'000'000'000'001);
}

TEST_P(ServiceTest, DrawsFollowTheCardsWeightsWhichStayHidden) {
    TestPlayer& ann = Guest("Ann");
    const Row card = ann.Ask(calls::GetProbabilityCards()).Rows().at(0);
    EXPECT_EQ(TextOf(card, "probabilityName"), "box");
    const std::string id = TextOf(card, "selectedProbabilityFileId");
    const auto drawn = ann.Ask(calls::Draw(id, 1000)).Rows("elements");
    const auto rare = std::ranges::count(drawn, Row{{"link_kind_value", "1102"}, {"count", "3"}});
    EXPECT_NEAR(rare, 250, 50);
    EXPECT_EQ(std::ranges::count(drawn, Row{{"link_kind_value", "1101"}, {"count", "1"}}), 1000 - rare);
    EXPECT_EQ(ann.Status(calls::Draw(id, 1001)), "400");
    EXPECT_EQ(ann.Status(calls::GetChartContents(id)), "404");
}

}  // namespace
}  // namespace ember
