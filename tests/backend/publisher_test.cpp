#include <gmock/gmock.h>

#include "tests/backend/request_rig.h"

namespace ember::backend {
namespace {

using nlohmann::json;
using FileIds = std::map<std::string, int>;

json ChartRows(Service& service, const json& id) {
    return json::parse(service.Handle({.operation = "chart", .body = json{{"id", id}}.dump()}).body)["rows"];
}

// Of every table, and of the index itself.
FileIds Publish(Service& service, const std::filesystem::path& content) {
    service.Publish(content);
    const std::string index = ChartRows(service, protocol::kPointerChartId)[0]["file_id"]["S"];
    FileIds ids{{"index", std::stoi(index)}};
    for (json& row : ChartRows(service, index)) {
        ids[row["table_name"]["S"]] = std::stoi(row["file_id"]["S"].get<std::string>());
    }
    return ids;
}

TEST(Publisher, OnlyWhatChangedGetsAHigherId) {
    const TemporaryFolder folder;
    const auto& content = folder.path();
    WriteSmallContent(content);
    Ticks now = ToTicks({.year = 2030});
    Service service({.folder = content, .clock = [&] { return now; }});
    FileIds first = Publish(service, content);
    now += kTicksPerDay;
    EXPECT_EQ(Publish(service, content), first);

    now -= 9 * kTicksPerDay;
    WriteFile(content / "tables/goods.csv", "goods_id\n7\n");
    FileIds second = Publish(service, content);
    EXPECT_GT(second["goods"], first["goods"]);
    EXPECT_GT(second["index"], first["index"]);
    EXPECT_EQ(second["rank_ui"], first["rank_ui"]);
    EXPECT_EQ(ChartRows(service, std::to_string(second["goods"])),
              json::parse(R"([{"goods_id": {"S": "7"}}])"));
    EXPECT_EQ(ChartRows(service, std::to_string(first["goods"]))[0]["name"]["S"], "gem, cut");

    std::filesystem::remove(content / "tables/goods.csv");
    FileIds third = Publish(service, content);
    EXPECT_FALSE(third.contains("goods"));
    EXPECT_GT(third["index"], second["index"]);
}

TEST(Publisher, AMalformedFileIsNamedAndNothingIsPublished) {
    const TemporaryFolder folder;
    const auto& content = folder.path();
    WriteSmallContent(content);
    Service service({.folder = content});
    const FileIds before = Publish(service, content);

    WriteFile(content / "tables/goods.csv", "goods_id\n7\n");
    WriteFile(content / "cards/box.csv", "link_kind_value,count,weight\n1,1,0\n");
    EXPECT_THAT([&] { service.Publish(content); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("box.csv")));
    WriteSmallContent(content);
    EXPECT_EQ(Publish(service, content), before);
}

}  // namespace
}  // namespace ember::backend
