#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <regex>
#include <thread>

#include "apps/server/http/http_server.h"
#include "base/numbers.h"
#include "base/scope_guard.h"
#include "base/text.h"
#include "tests/support/temporary_folder.h"

namespace ember {

// Sends bytes, ends the sending side unless told not to, and returns all that comes back before the server
// closes the connection; nothing when it is left open for 5 s.
inline std::optional<std::string> RawExchange(const std::string& url, std::string_view bytes,
                                              bool end_sending = true) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const ScopeGuard closer([&] { close(connection); });
    const timeval patience{.tv_sec = 5};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    // From one loopback address after another, since each connection leaves its port waiting for a while.
    static std::uint32_t sent = 0;
    const sockaddr_in from{AF_INET, 0, {htonl(0x7f010000 | (++sent & 0xffff))}};
    bind(connection, reinterpret_cast<const sockaddr*>(&from), sizeof from);
    const sockaddr_in address{AF_INET, htons(Parse<int>(Split(url, ':').back())), {htonl(INADDR_LOOPBACK)}};
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("cannot reach the server");
    }
    send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (end_sending) shutdown(connection, SHUT_WR);

    std::string answer;
    char chunk[4096];
    ssize_t size = 0;
    while ((size = recv(connection, chunk, sizeof chunk, 0)) > 0) answer.append(chunk, size);
    if (size < 0 && errno == EAGAIN) return std::nullopt;
    return answer;
}

// The real server over an empty service, for raw bytes written by hand or by the fuzzer.
class HttpRig {
public:
    HttpRig() : service_({.folder = folder_.path()}), server_(service_, {"127.0.0.1:0", kIdleLimit}) {
        thread_ = std::thread([this] { server_.Run(); });
    }

    ~HttpRig() {
        server_.Stop();
        thread_.join();
    }

    std::string Url() const { return server_.Url(); }

    // Returns what is wrong, or nothing: whatever comes, the server answers with no fault or closes, and
    // carries on.
    std::string Try(std::string_view bytes) {
        const auto answer = RawExchange(Url(), bytes);
        if (!answer) return "the connection was left open";
        if (!answer->empty() && !answer->starts_with("HTTP/1.1 "))
            return "not HTTP: " + answer->substr(0, 80);
        static const std::regex fault("HTTP/1\\.1 5\\d\\d");
        if (std::regex_search(*answer, fault)) return "a server fault: " + answer->substr(0, 200);
        const auto health = RawExchange(Url(), "GET /health HTTP/1.1\r\n\r\n");
        if (!health || !health->starts_with("HTTP/1.1 200")) return "the server stopped answering";
        return "";
    }

private:
    static constexpr std::chrono::milliseconds kIdleLimit{300};

    TemporaryFolder folder_;
    backend::Service service_;
    backend::HttpServer server_;
    std::thread thread_;
};

}  // namespace ember
