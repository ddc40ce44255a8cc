#include "base/files.h"
#include "tests/service/http_rig.h"
#include "tests/service/service_fixture.h"

namespace ember {
namespace {

TEST(HttpServer, RefusesOrDropsBadConnectionsAndCarriesOn) {
    const TemporaryFolder folder;
    backend::Service service({.folder = folder.path()});
    backend::HttpServer server(service, {"127.0.0.1:0", std::chrono::milliseconds(300)});
    const std::jthread thread([&] { server.Run(); });
    const ScopeGuard stop([&] { server.Stop(); });

    const std::string post = "POST /v1/status HTTP/1.1\r\n";
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {post + "Content-Le", ""},
        {post + "Content-Length: 50\r\n\r\n{", ""},
        {"\x16\x03\x01 not HTTP\r\n\r\n", "HTTP/1.1 400"},
        {post + "Content-Length: -1\r\n\r\n", "HTTP/1.1 400"},
        {post + "Content-Length: 1\r\n\r\n{", "HTTP/1.1 400"},
        {post + "Content-Length: 99999999999\r\n\r\n", "HTTP/1.1 413"},
        {post + "Transfer-Encoding: chunked\r\n\r\nFFFFFFF\r\n", "HTTP/1.1 413"},
        {post + "X: " + std::string(9000, 'x'), "HTTP/1.1 413"},
        {"GET /../service.db HTTP/1.1\r\n\r\n", "HTTP/1.1 404"},
        {"GET /health HTTP/1.1\r\n\r\n", "HTTP/1.1 200"},
    };
    // Left open, so that an idle connection is closed by the server.
    for (const auto& [request, status_line] : cases) {
        const auto answer = RawExchange(server.Url(), request, false);
        ASSERT_TRUE(answer) << "left open: " << request.substr(0, 70);
        EXPECT_EQ(answer->substr(0, 12), status_line) << request.substr(0, 70);
    }
}

TEST(HttpServer, KeptFuzzCasesAreHandled) {
    const auto files = ListFiles(BuiltContentFolder().parent_path() / "http_cases");
    ASSERT_FALSE(files.empty());
    HttpRig rig;
    for (const auto& file : files) EXPECT_EQ(rig.Try(*ReadFile(file)), "") << file;
}

}  // namespace
}  // namespace ember
