#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/numbers.h"
#include "base/scope_guard.h"
#include "base/text.h"
#include "tests/service/service_fixture.h"

namespace ember {
namespace {

// Sends bytes and returns all that comes back before the server closes the connection.
std::string RawExchange(const std::string& url, const std::string& bytes) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const ScopeGuard closer([&] { close(connection); });
    const timeval patience{.tv_sec = 20};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const sockaddr_in address{AF_INET, htons(Parse<int>(Split(url, ':').back())), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);

    std::string answer;
    char chunk[4096];
    ssize_t size = 0;
    while ((size = recv(connection, chunk, sizeof chunk, 0)) > 0) answer.append(chunk, size);
    EXPECT_FALSE(size < 0 && errno == EAGAIN) << "the connection was left open";
    return answer;
}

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
    for (const auto& [request, status_line] : cases) {
        EXPECT_EQ(RawExchange(server.Url(), request).substr(0, 12), status_line) << request.substr(0, 70);
    }
}

}  // namespace
}  // namespace ember
