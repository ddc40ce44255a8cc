#include <gmock/gmock.h>

#include "tests/backend/request_rig.h"

namespace ember::backend {
namespace {

std::string WriteOf(const std::string& columns) {
    return R"({"updates": [{"table": "user_ranking", "inDate": "2030-01-01T00:00:00.002Z",
               "owner_inDate": "2030-01-01T00:00:00.001Z", "columns": )" +
           columns + "}]}";
}

TEST(Requests, BadOnesAreRefusedAndChangeNothing) {
    const struct {
        const char* what;
        const char* operation;
        std::string body;
        int status;
    } cases[] = {
        {"unknown operation", "../operator/ban", "{}", 404},
        {"empty", "rows/get", "", 400},
        {"truncated", "rows/get", R"({"table": "user_ra)", 400},
        {"not an object", "rows/get", "[]", 400},
        {"not UTF-8", "rows/get", "{\"table\": \"\xff\"}", 400},
        {"wrong type", "rows/get", R"({"table": 5})", 400},
        {"SQL as a table", "rows/get", R"({"table": "user_mail'; DROP TABLE accounts; --"})", 404},
        {"deep", "rows/write", WriteOf(std::string(100'000, '[') + std::string(100'000, ']')), 400},
        {"oversized", "rows/get", std::string(protocol::kMaxRequestBytes, ' ') + "{}", 413},
        {"untyped column", "rows/write", WriteOf(R"({"a": 1})"), 400},
        {"two types", "rows/write", WriteOf(R"({"a": {"S": "1", "N": "1"}})"), 400},
        {"not a number", "rows/write", WriteOf(R"({"a": {"N": "nan"}})"), 400},
        {"bad list element", "rows/write", WriteOf(R"({"a": {"L": [{"N": "x"}]}})"), 400},
        {"the service's column", "rows/write", WriteOf(R"({"owner_inDate": {"S": "x"}})"), 400},
        {"row too large", "rows/write", WriteOf(R"({"a": {"S": ")" + std::string(300'000, 'x') + "\"}}"),
         413},
        {"negative limit", "mail/list", R"({"limit": -1})", 400},
        {"huge limit", "mail/list", R"({"limit": 18446744073709551615})", 400},
        {"mail without a key", "mail/receive", R"({"inDate": ""})", 404},
        {"two chat lines", "chat/send", R"({"channel": "English 1", "message": "a\nb"})", 400},
    };
    RequestRig rig;
    ASSERT_EQ(rig.Send("rows/write", WriteOf(R"({"kept": {"N": "1"}})")).status, 204);
    const std::string before = rig.Send("rows/get", R"({"table": "user_ranking"})").body;
    for (const auto& bad : cases) EXPECT_EQ(rig.Send(bad.operation, bad.body).status, bad.status) << bad.what;
    EXPECT_EQ(rig.Send("rows/get", R"({"table": "user_ranking"})").body, before);
}

TEST(Requests, LargeRepliesShareTheRoomThatIsLeft) {
    const TemporaryFolder folder;
    WriteFile(folder.path() / "tables/long.csv", "text\n" + std::string(100'000, 'x') + "\n");
    Service service({.folder = folder.path()});
    service.Publish(folder.path());
    const auto chart = [](const std::string& id) {
        return protocol::Request{.operation = "chart", .body = nlohmann::json{{"id", id}}.dump()};
    };
    const auto file_id_in = [&](const std::string& id) -> std::string {
        return nlohmann::json::parse(service.Handle(chart(id)).body)["rows"][0]["file_id"]["S"];
    };
    const protocol::Request large = chart(file_id_in(file_id_in("1")));

    std::vector<int> statuses;
    for (const auto& reply : service.HandleAll(std::vector{large, large, large, chart("1")}, 250'000)) {
        statuses.push_back(reply.status);
    }
    EXPECT_EQ(statuses, (std::vector{200, 200, 429, 200}));
}

TEST(Requests, KeptFuzzCasesAreHandled) {
    const auto files = ListFiles(BuiltContentFolder().parent_path() / "request_cases");
    ASSERT_FALSE(files.empty());
    RequestRig rig;
    for (const auto& file : files) EXPECT_EQ(rig.Try(*ReadFile(file)), "") << file;
}

}  // namespace
}  // namespace ember::backend
