// Players that cost the machine little, so that a load measures the server and not them: keep-alive
// connections on a few threads, each with epoll and a buffer that it keeps, and requests written as plain
// bytes. Each connection has one request out at a time, as the game's has. They ask either as soon as they
// have their answer (a closed loop, whose rate follows the server's latency), or at a rate set beforehand,
// spread evenly over time (an open loop), in which a request that finds every connection busy waits for one
// and its time counts from when it was due.
#pragma once

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <thread>

#include "tools/benchmarks/service_measuring.h"

namespace ember::service_bench {

// The answers that a part of the players had.
struct Tally {
    // Of every request answered and, in a paced run, of those that were due and had no answer by its end,
    // which are counted with their time so far.
    std::vector<double> latencies;
    std::size_t unanswered = 0;
    int errors = 0;
    std::string first_error;
    // The answers by their HTTP status.
    std::map<int, int> statuses;

    void Add(const Tally& other) {
        latencies.insert(latencies.end(), other.latencies.begin(), other.latencies.end());
        unanswered += other.unanswered;
        errors += other.errors;
        for (const auto& [status, count] : other.statuses) statuses[status] += count;
        if (first_error.empty()) first_error = other.first_error;
    }
    void Error(std::string what) {
        if (errors++ == 0) first_error = std::move(what);
    }
    double Percentile(double share) const { return service_bench::Percentile(latencies, share); }
    double PerSecond(Clock::duration time) const {
        return static_cast<double>(latencies.size() - unanswered) /
               std::chrono::duration<double>(time).count();
    }
};

// A call as the game sends it, signed by the session, as the bytes of an HTTP request.
inline std::string RequestBytes(platform::ClientSession& session, const platform::Call& call) {
    const protocol::Request request = session.MakeRequest(call);
    return fmt::format(
        "POST /v1/{} HTTP/1.1\r\nAuthorization: Bearer {}\r\nSequence: {}\r\nContent-Length: {}\r\n\r\n{}",
        request.operation, request.token, request.sequence, request.body.size(), request.body);
}

// One player's part in a run: where it connects from, what it asks next, and where its answers count.
struct Asker {
    asio::ip::tcp::endpoint from;
    std::function<std::string()> next;
    Tally* tally;
};

class LightPlayers {
public:
    // How many threads the players share.
    explicit LightPlayers(asio::ip::tcp::endpoint server, int threads = 2)
        : server_(std::move(server)), threads_(threads) {}

    // Each asks again as soon as it has its answer, for `time`.
    void Closed(std::span<const Asker> askers, Clock::duration time) { Run(askers, time, 0); }
    // They ask `rate` times a second in all, for `time`.
    void Paced(std::span<const Asker> askers, Clock::duration time, double rate) { Run(askers, time, rate); }

private:
    struct Connection {
        const Asker* asker = nullptr;
        int socket = -1;
        std::string out;
        std::size_t sent = 0;
        // What has come of the answer, kept from one to the next.
        std::vector<char> in;
        std::size_t have = 0;
        std::size_t header_end = 0;
        std::size_t whole = 0;
        bool is_asking = false;
        Clock::time_point due;
    };

    class Driver {
    public:
        Driver(const asio::ip::tcp::endpoint& server, std::span<const Asker> askers)
            : epoll_(epoll_create1(0)) {
            connections_.resize(askers.size());
            for (std::size_t i = 0; i < askers.size(); ++i) {
                Connection& connection = connections_[i];
                connection.asker = &askers[i];
                connection.in.resize(64 << 10);
                connection.socket = Connect(askers[i].from, server);
                epoll_event event{.events = EPOLLIN | EPOLLOUT | EPOLLET, .data = {.ptr = &connection}};
                epoll_ctl(epoll_, EPOLL_CTL_ADD, connection.socket, &event);
            }
        }
        Driver(const Driver&) = delete;
        ~Driver() {
            for (const Connection& connection : connections_) {
                if (connection.socket >= 0) close(connection.socket);
            }
            close(epoll_);
        }

        void Run(Clock::time_point start, Clock::time_point end, double rate) {
            std::vector<Connection*> idle;
            for (Connection& connection : connections_) {
                if (rate > 0) {
                    idle.push_back(&connection);
                } else {
                    Ask(connection, start);
                }
            }
            // Paced: the i-th request of all is due at start + i / rate.
            const auto interval =
                rate > 0 ? std::chrono::duration<double>(1 / rate) : std::chrono::duration<double>();
            std::int64_t due_count = 0;
            const auto due_at = [&](std::int64_t i) {
                return start + std::chrono::duration_cast<Clock::duration>(interval * static_cast<double>(i));
            };
            std::deque<Clock::time_point> waiting;
            std::array<epoll_event, 256> events;
            for (;;) {
                const auto now = Clock::now();
                if (now >= end) break;
                if (rate > 0) {
                    for (; due_at(due_count) <= now; ++due_count) waiting.push_back(due_at(due_count));
                    while (!waiting.empty() && !idle.empty()) {
                        Ask(*idle.back(), waiting.front());
                        idle.pop_back();
                        waiting.pop_front();
                    }
                }
                const auto until = rate > 0 ? std::min(end, due_at(due_count)) : end;
                const auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(until - now);
                const timespec timeout{.tv_sec = wait.count() / 1'000'000'000,
                                       .tv_nsec = wait.count() % 1'000'000'000};
                const int ready = epoll_pwait2(epoll_, events.data(), events.size(), &timeout, nullptr);
                for (int i = 0; i < ready; ++i) {
                    Connection& connection = *static_cast<Connection*>(events[i].data.ptr);
                    if (!Serve(connection)) continue;
                    // Answered.
                    if (rate > 0) {
                        idle.push_back(&connection);
                    } else {
                        Ask(connection, Clock::now());
                    }
                }
            }
            if (rate == 0 || connections_.empty()) return;
            // Paced, what was due and had no answer counts too, at its time so far.
            Tally& tally = *connections_.front().asker->tally;
            const auto count = [&](Clock::time_point due) {
                tally.latencies.push_back(MillisecondsSince(due));
                ++tally.unanswered;
            };
            for (const Clock::time_point due : waiting) count(due);
            for (const Connection& connection : connections_) {
                if (connection.is_asking) count(connection.due);
            }
        }

    private:
        static int Connect(const asio::ip::tcp::endpoint& from, const asio::ip::tcp::endpoint& to) {
            const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
            const int yes = 1;
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            if (bind(socket, from.data(), from.size()) != 0 || connect(socket, to.data(), to.size()) != 0) {
                close(socket);
                throw std::runtime_error(fmt::format("cannot connect from {}", from.address().to_string()));
            }
            fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
            return socket;
        }

        void Ask(Connection& connection, Clock::time_point due) {
            if (connection.socket < 0) return;
            connection.out = connection.asker->next();
            connection.sent = 0;
            connection.have = 0;
            connection.header_end = connection.whole = 0;
            connection.is_asking = true;
            connection.due = due;
            Send(connection);
        }

        void Send(Connection& connection) {
            while (connection.sent < connection.out.size()) {
                const ssize_t sent = send(connection.socket, connection.out.data() + connection.sent,
                                          connection.out.size() - connection.sent, MSG_NOSIGNAL);
                if (sent < 0) {
                    if (errno != EAGAIN) Broken(connection, std::strerror(errno));
                    return;
                }
                connection.sent += static_cast<std::size_t>(sent);
            }
        }

        // True once the request has its whole answer.
        bool Serve(Connection& connection) {
            if (connection.socket < 0 || !connection.is_asking) return false;
            Send(connection);
            std::vector<char>& in = connection.in;
            for (;;) {
                if (connection.have == in.size()) in.resize(2 * in.size());
                const ssize_t got =
                    recv(connection.socket, in.data() + connection.have, in.size() - connection.have, 0);
                if (got == 0) return Broken(connection, "the server closed the connection");
                if (got < 0) {
                    if (errno != EAGAIN) return Broken(connection, std::strerror(errno));
                    return false;
                }
                connection.have += static_cast<std::size_t>(got);
                const std::string_view answer(in.data(), connection.have);
                if (connection.header_end == 0) {
                    const std::size_t end = answer.find("\r\n\r\n");
                    if (end == std::string_view::npos) continue;
                    connection.header_end = end + 4;
                    connection.whole = connection.header_end + ContentLength(answer.substr(0, end));
                }
                if (answer.size() < connection.whole) continue;
                connection.is_asking = false;
                Tally& tally = *connection.asker->tally;
                tally.latencies.push_back(MillisecondsSince(connection.due));
                const int status = answer.size() > 12 ? TryParse<int>(answer.substr(9, 3)).value_or(0) : 0;
                ++tally.statuses[status];
                if (status < 200 || status >= 300) tally.Error(std::string(answer.substr(0, 300)));
                if (answer.size() > connection.whole) Broken(connection, "more than one answer came");
                return connection.socket >= 0;
            }
        }

        static std::size_t ContentLength(std::string_view header) {
            constexpr std::string_view kName = "\r\ncontent-length:";
            const auto found = std::ranges::search(header, kName, [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            });
            if (found.empty()) return 0;
            const std::size_t at = static_cast<std::size_t>(found.end() - header.begin());
            const std::size_t end = header.find("\r\n", at);
            return static_cast<std::size_t>(
                TryParse<std::int64_t>(Trim(header.substr(at, end - at))).value_or(0));
        }

        // Ends this connection's part in the run.
        bool Broken(Connection& connection, const std::string& why) {
            connection.asker->tally->Error("a connection broke: " + why);
            close(std::exchange(connection.socket, -1));
            connection.is_asking = false;
            return false;
        }

        int epoll_;
        std::vector<Connection> connections_;
    };

    void Run(std::span<const Asker> askers, Clock::duration time, double rate) {
        // Each thread's own, so that the threads share nothing while they run but the clock.
        std::vector<std::vector<Asker>> shares(threads_);
        std::vector<std::vector<Tally>> tallies(threads_);
        std::vector<std::vector<Tally*>> into(threads_);
        for (std::size_t i = 0; i < askers.size(); ++i) {
            const std::size_t thread = i % shares.size();
            shares[thread].push_back(askers[i]);
            into[thread].push_back(askers[i].tally);
        }
        for (int thread = 0; thread < threads_; ++thread) {
            tallies[thread].resize(shares[thread].size());
            for (std::size_t i = 0; i < shares[thread].size(); ++i)
                shares[thread][i].tally = &tallies[thread][i];
        }
        std::vector<std::unique_ptr<Driver>> drivers;
        for (const auto& share : shares) drivers.push_back(std::make_unique<Driver>(server_, share));
        const auto start = Clock::now();
        std::vector<std::jthread> running;
        for (int thread = 0; thread < threads_; ++thread) {
            running.emplace_back([&, thread] { drivers[thread]->Run(start, start + time, rate / threads_); });
        }
        running.clear();
        drivers.clear();
        for (int thread = 0; thread < threads_; ++thread) {
            for (std::size_t i = 0; i < tallies[thread].size(); ++i) into[thread][i]->Add(tallies[thread][i]);
        }
    }

    asio::ip::tcp::endpoint server_;
    int threads_;
};

}  // namespace ember::service_bench
