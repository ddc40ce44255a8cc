// Links: ember_wiring
// Loads the real server over loopback with 500 players who save as fast as they can, first alone and then
// beside five hostile accounts that stuff their rows, sign up guests to fill the chat, hold connections
// half sent, fill the disk and guess a passphrase. Then beside each of four crowds of hostile addresses in
// turn, while newcomers sign up: one address without an account that sends large bodies with made-up
// tokens, 66 addresses that withhold their bodies on every connection they may hold, five accounts of one
// address that change as many columns a write as they may, and 110 addresses of eleven networks that sign
// up as fast as they can. Each crowd is alone for a while first, which shows the processor time that the
// server spends on each of its requests. Exits with 1 when a goal is missed. The database lies in the
// system's temporary folder; set TMPDIR to measure another disk.
#include <sys/resource.h>

#include <poll.h>

#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include <fmt/ranges.h>
#include "backend/play/player_rows.h"
#include "backend/storage/schema.h"
#include "base/numbers.h"
#include "platform/service/client_session.h"
#include "rules/player_table.h"
#include "tests/support/server_process.h"
#include "tests/support/temporary_folder.h"
#include "tools/benchmarks/service_measuring.h"

namespace ember {
namespace {

using namespace platform;
using namespace service_bench;
using Endpoint = asio::ip::tcp::endpoint;

constexpr int kPlayers = 500;
// The threads that drive the players.
constexpr int kDrivers = 4;
constexpr auto kSaveTime = 20s;
constexpr auto kBareTime = 4s;
// The hostile ones are at work for this long before the players start.
constexpr auto kHeadStart = 3s;
constexpr int kInventoryColumns = 60;
constexpr int kProfileColumns = 40;
constexpr const char* kVictim = "victim@example.org";
// Beside each crowd of hostile addresses.
constexpr auto kCrowdSaveTime = 8s;
constexpr auto kCrowdHeadStart = 2s;
constexpr int kNewcomers = 20;

struct Tally {
    std::vector<double> latencies;
    // Of the first request of each connection, from the moment it was opened.
    std::vector<double> firsts;
    int errors = 0;
    int broken = 0;
    // Of the answers that were not a success.
    std::map<int, int> refusals;

    double Percentile(double share) { return service_bench::Percentile(latencies, share); }
    double Worst() { return Percentile(1); }

    void Add(const Tally& other) {
        latencies.insert(latencies.end(), other.latencies.begin(), other.latencies.end());
        firsts.insert(firsts.end(), other.firsts.begin(), other.firsts.end());
        errors += other.errors;
        broken += other.broken;
        for (const auto& [status, count] : other.refusals) refusals[status] += count;
    }
};

// A blocking connection from one address, which reconnects when the server closes it.
class Line {
public:
    Line(const Endpoint& server, int address) : Line(server, AddressOf(address)) {}
    Line(const Endpoint& server, const Endpoint& from) : server_(server), from_(from) {}

    ServerResponse Ask(const Call& call) {
        for (int attempt = 0;; ++attempt) {
            try {
                if (!socket_.is_open()) Open();
                http::write(socket_, Message(session_, call));
                boost::beast::flat_buffer buffer;
                http::response<http::string_body> answer;
                http::read(socket_, buffer, answer);
                ServerResponse response({static_cast<int>(answer.result_int()), answer.body()});
                session_.Learn(call.kind, response);
                if (!answer.keep_alive()) socket_.close();
                return response;
            } catch (const boost::system::system_error&) {
                socket_.close();
                if (attempt == 3) throw;
            }
        }
    }

    // Throws unless the service takes it.
    ServerResponse Now(const Call& call) {
        ServerResponse response = Ask(call);
        if (!response.IsSuccess()) throw std::runtime_error(call.operation + ": " + response.message());
        return response;
    }

    ClientSession& session() { return session_; }
    void Close() { socket_.close(); }

private:
    void Open() {
        socket_.open(asio::ip::tcp::v4());
        socket_.bind(from_);
        socket_.connect(server_);
        socket_.set_option(asio::ip::tcp::no_delay(true));
    }

    asio::io_context io_;
    Endpoint server_;
    Endpoint from_;
    asio::ip::tcp::socket socket_{io_};
    ClientSession session_;
};

// A player who saves what the game saves most: a few goods and the experience that bought them.
class Player {
public:
    Player(asio::io_context& io, const Endpoint& server, int number)
        : server_(server), socket_(io), number_(number) {
        Line line(server, number);
        const std::string name = fmt::format("player{}", number);
        line.Now(calls::GuestSignUp(name, name, ""));
        line.Now(calls::SetNickname(name));
        inventory_ =
            line.Now(calls::Insert("user_inventory", ManyColumns("i", kInventoryColumns))).Text("inDate");
        profile_ = line.Now(calls::Insert("user_profile", ManyColumns("p", kProfileColumns))).Text("inDate");
        session_ = line.session();
    }

    // On a new connection, as after a restart of the server. What it counts is its own until it is taken,
    // since the players' handlers run on several threads.
    void SaveUntil(Clock::time_point end) {
        end_ = end;
        tally_ = {};
        socket_ = asio::ip::tcp::socket(socket_.get_executor());
        socket_.open(asio::ip::tcp::v4());
        socket_.bind(AddressOf(number_));
        opened_ = Clock::now();
        is_first_ = true;
        socket_.async_connect(server_, [this](auto error) {
            if (error) return Broken();
            socket_.set_option(asio::ip::tcp::no_delay(true));
            Save();
        });
    }

    void Close() { socket_.close(); }
    Tally TakeTally() { return std::exchange(tally_, {}); }

private:
    Call NextSave() { return TypicalSave(session_, inventory_, profile_, ++saves_); }

    void Save() {
        if (Clock::now() >= end_) return;
        request_ = Message(session_, NextSave());
        response_ = {};
        const auto start = is_first_ ? opened_ : Clock::now();
        http::async_write(socket_, request_, [this, start](auto, auto) {
            http::async_read(socket_, buffer_, response_, [this, start](auto error, auto) {
                tally_.latencies.push_back(MillisecondsSince(start));
                if (error) return Broken();
                if (std::exchange(is_first_, false)) tally_.firsts.push_back(tally_.latencies.back());
                if (response_.result_int() >= 300) {
                    ++tally_.errors;
                    ++tally_.refusals[static_cast<int>(response_.result_int())];
                }
                Save();
            });
        });
    }

    // A connection refused or closed by the server ends this player's saving.
    void Broken() {
        ++tally_.errors;
        ++tally_.broken;
    }

    Endpoint server_;
    asio::ip::tcp::socket socket_;
    int number_;
    ClientSession session_;
    std::string inventory_, profile_;
    boost::beast::flat_buffer buffer_;
    http::request<http::string_body> request_;
    http::response<http::string_body> response_;
    Clock::time_point end_, opened_;
    bool is_first_ = true;
    Tally tally_;
    std::int64_t saves_ = 0;
};

// The hostile accounts, each from an address of its own, on threads of their own.
class Attack {
public:
    Attack(const Endpoint& server) : server_(server) {
        // Two fill a row to its bound and then change it in writes of many updates, on eight connections
        // each.
        for (int account = 0; account < 2; ++account) {
            auto stuffer = std::make_shared<Line>(server, 9000 + account);
            const std::string name = fmt::format("stuffer{}", account);
            stuffer->Now(calls::GuestSignUp(name, name, ""));
            const std::string row = stuffer->Now(calls::Insert("user_profile")).Text("inDate");
            Stuff(*stuffer, row);
            if (account == 0) stuffed_write_ = TimeManyUpdates(*stuffer, row);
            for (int connection = 0; connection < 8; ++connection) {
                Loop([this, stuffer, row, connection, line = std::make_shared<Line>(server, 9000 + account)] {
                    line->session() = stuffer->session();
                    std::vector<RowUpdate> updates;
                    for (int i = 0; i < 64; ++i) {
                        updates.push_back({"user_profile",
                                           row,
                                           stuffer->session().owner_inDate(),
                                           {{fmt::format("c{}", connection * 64 + i), ++changes_}}});
                    }
                    line->Ask(calls::Transaction(updates));
                });
            }
        }
        // One signs up guests as fast as it can, has each store what it may, and puts it in a chat channel.
        Loop([this] {
            const std::string name = fmt::format("flood{}", ++guests_tried_);
            Line guest(server_, 9010);
            if (!guest.Ask(calls::GuestSignUp(name, name, "")).IsSuccess()) return;
            ++guests_made_;
            guest.Ask(calls::SetNickname(fmt::format("f{}", guests_made_.load())));
            for (const auto table : {"user_inventory", "user_quest", "user_shop", "user_weapon"})
                guest.Ask(calls::Insert(table, {{"x", std::string(60'000, 'x')}}));
            const int joined = guest.Ask(calls::JoinChannel("English 1")).IsSuccess() ? 1 : 0;
            seats_taken_ += joined;
        });
        // One holds as many connections as it may with half a header.
        threads_.emplace_back([this] {
            asio::io_context io;
            std::vector<std::unique_ptr<asio::ip::tcp::socket>> held;
            while (!stop_) {
                std::erase_if(held, [](auto& socket) {
                    char byte;
                    socket->non_blocking(true);
                    boost::system::error_code error;
                    socket->read_some(asio::buffer(&byte, 1), error);
                    return error && error != asio::error::would_block;
                });
                // Those that the server has left open for 20 ms and more.
                held_ = std::max<int>(held_, static_cast<int>(held.size()));
                // Topped up a few at a time, which against a server without bounds holds them all within
                // seconds.
                for (int opened = 0; opened < 64 && held.size() < 4096 && !stop_; ++opened) {
                    auto socket = std::make_unique<asio::ip::tcp::socket>(io);
                    socket->open(asio::ip::tcp::v4());
                    socket->bind(AddressOf(9020));
                    boost::system::error_code error;
                    socket->connect(server_, error);
                    if (error) break;
                    asio::write(*socket,
                                asio::buffer(std::string_view("POST /v1/status HTTP/1.1\r\nHost: x")), error);
                    if (error) break;
                    held.push_back(std::move(socket));
                }
                std::this_thread::sleep_for(20ms);
            }
        });
        // One fills every table of its own to the bound, and then guesses another's passphrase.
        Loop([this, line = std::make_shared<Line>(server, 9030),
              rows = std::vector<std::string>()]() mutable {
            if (rows.empty()) {
                line->Now(calls::GuestSignUp("filler", "filler", ""));
                for (const auto& [id, table] : EnumNames(PlayerTable{}))
                    rows.push_back(line->Now(calls::Insert(std::string(table))).Text("inDate"));
            }
            if (!is_full_) {
                std::vector<RowUpdate> updates;
                for (std::size_t t = 0; t < rows.size(); ++t) {
                    updates.push_back({std::string(EnumNames(PlayerTable{})[t].name),
                                       rows[t],
                                       line->session().owner_inDate(),
                                       {{fmt::format("x{}", ++changes_), std::string(30'000, 'x')}}});
                }
                is_full_ = line->Ask(calls::Transaction(updates)).kind() == protocol::ErrorKind::too_large;
                return;
            }
            const auto guess = line->Ask(calls::SandboxIdentity(FederationType::Google, kVictim, "not it"));
            const bool refused = guess.kind() == protocol::ErrorKind::wrong_credentials ||
                                 guess.kind() == protocol::ErrorKind::too_many_requests;
            ++(refused ? guesses_refused_ : guesses_let_);
        });
    }

    ~Attack() {
        stop_ = true;
        for (std::thread& thread : threads_) thread.join();
    }

    void Report() const {
        fmt::print(
            "hostile: {} row changes sent, {} of {} guests made and {} of them seated in chat, {} "
            "connections "
            "held half sent at most, {} passphrase guesses refused and {} let through\n",
            changes_.load(), guests_made_.load(), guests_tried_.load(), seats_taken_.load(), held_.load(),
            guesses_refused_.load(), guesses_let_.load());
    }
    int guesses_let() const { return guesses_let_; }
    int guests_made() const { return guests_made_; }
    // Of a write of 64 updates to the full row, on a server with nothing else to do.
    double stuffed_write() const { return stuffed_write_; }

private:
    // Column upon column, until the service says no.
    static void Stuff(Line& line, const std::string& row) {
        for (int i = 0; i < 64; ++i) {
            const auto response =
                line.Ask(calls::Update({"user_profile",
                                        row,
                                        line.session().owner_inDate(),
                                        {{fmt::format("big{}", i), std::string(60'000, 'y')}}}));
            if (!response.IsSuccess()) return;
        }
    }

    // The median of several, since each waits for its commit on a disk that others may be using.
    static double TimeManyUpdates(Line& line, const std::string& row) {
        std::vector<double> times;
        for (int round = 0; round < 9; ++round) {
            std::vector<RowUpdate> updates;
            for (int i = 0; i < 64; ++i) {
                updates.push_back(
                    {"user_profile", row, line.session().owner_inDate(), {{fmt::format("t{}", i), round}}});
            }
            const auto start = Clock::now();
            line.Ask(calls::Transaction(updates));
            times.push_back(MillisecondsSince(start));
        }
        std::ranges::sort(times);
        return times[times.size() / 2];
    }

    void Loop(std::function<void()> step) {
        threads_.emplace_back([this, step = std::move(step)] {
            while (!stop_) {
                try {
                    step();
                } catch (const std::exception&) {
                    std::this_thread::sleep_for(10ms);
                }
            }
        });
    }

    Endpoint server_;
    std::vector<std::thread> threads_;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> is_full_ = false;
    double stuffed_write_ = 0;
    std::atomic<std::int64_t> changes_ = 0;
    std::atomic<int> guests_tried_ = 0, guests_made_ = 0, seats_taken_ = 0, held_ = 0;
    std::atomic<int> guesses_refused_ = 0, guesses_let_ = 0;
};

// A crowd of hostile addresses, each step again and again on a thread of its own until it is let go.
class Crowd {
public:
    explicit Crowd(std::string name) : name(std::move(name)) {}
    Crowd(const Crowd&) = delete;
    ~Crowd() {
        stop_ = true;
        for (std::thread& thread : threads_) thread.join();
    }

    void Loop(std::function<void()> step) { steps_.push_back(std::move(step)); }

    void Start() {
        for (std::function<void()>& step : steps_) {
            threads_.emplace_back([this, &step] {
                while (!stop_) {
                    try {
                        step();
                    } catch (const std::exception&) {
                        std::this_thread::sleep_for(10ms);
                    }
                }
            });
        }
    }

    const std::string name;
    std::atomic<std::int64_t> sent = 0, refused = 0;
    // Its own goals, each with its figure, taken once the players have saved beside it.
    std::function<std::vector<std::pair<bool, std::string>>()> figures = [] {
        return std::vector<std::pair<bool, std::string>>();
    };

private:
    std::vector<std::function<void()>> steps_;
    std::vector<std::thread> threads_;
    std::atomic<bool> stop_ = false;
};

// A connection from an address; with patience, a connect or read that takes longer fails.
std::unique_ptr<asio::ip::tcp::socket> Open(asio::io_context& io, const Endpoint& server,
                                            const Endpoint& from, int patience_seconds = 0) {
    auto socket = std::make_unique<asio::ip::tcp::socket>(io);
    socket->open(asio::ip::tcp::v4());
    socket->set_option(asio::socket_base::reuse_address(true));
    if (patience_seconds > 0) {
        const timeval patience{.tv_sec = patience_seconds};
        for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO})
            setsockopt(socket->native_handle(), SOL_SOCKET, option, &patience, sizeof patience);
    }
    socket->bind(from);
    socket->connect(server);
    return socket;
}

using Sockets = std::vector<std::unique_ptr<asio::ip::tcp::socket>>;

// Opens connections from an address until `count` are held, each sending what `request` makes for its place
// among them. The first that is refused ends the round.
void HoldConnections(Crowd& crowd, asio::io_context& io, const Endpoint& server, const Endpoint& from,
                     Sockets& held, std::size_t count,
                     const std::function<std::string(std::size_t)>& request) {
    for (std::size_t place = held.size(); place < count; ++place) {
        try {
            auto socket = Open(io, server, from);
            asio::write(*socket, asio::buffer(request(place)));
            held.push_back(std::move(socket));
            ++crowd.sent;
        } catch (const boost::system::system_error&) {
            ++crowd.refused;
            break;
        }
    }
}

// One address, no account: on 60 connections, bodies as large as a save may be with made-up tokens.
std::unique_ptr<Crowd> MadeUpTokens(const Endpoint& server) {
    auto crowd = std::make_unique<Crowd>("one address, 60 connections of large bodies with made-up tokens");
    const std::string body = fmt::format(R"({{"updates": [], "pad": "{}"}})", std::string(300'000, 'x'));
    for (int connection = 0; connection < 60; ++connection) {
        crowd->Loop([&self = *crowd, server, body, connection, io = std::make_shared<asio::io_context>(),
                     socket = std::shared_ptr<asio::ip::tcp::socket>()]() mutable {
            if (!socket) socket = Open(*io, server, HostOf(60000, 1));
            http::request<http::string_body> request{http::verb::post, "/v1/rows/write", 11, body};
            request.set(http::field::authorization,
                        fmt::format("Bearer made-up-{}-{}", connection, ++self.sent));
            request.set("Sequence", "1");
            request.prepare_payload();
            // A body refused before it is read may end the connection while it is being sent.
            http::response<http::string_body> answer;
            try {
                http::write(*socket, request);
                boost::beast::flat_buffer buffer;
                http::read(*socket, buffer, answer);
            } catch (const boost::system::system_error&) {
                socket.reset();
                throw;
            }
            if (answer.result_int() != 401) ++self.refused;
            if (!answer.keep_alive()) socket.reset();
        });
    }
    return crowd;
}

// 66 addresses, each on all the connections it may hold but two, send a header and withhold the body, and
// open another whenever one is closed.
std::unique_ptr<Crowd> WithheldBodies(const Endpoint& server) {
    auto crowd = std::make_unique<Crowd>("66 addresses withholding bodies on 62 connections each");
    constexpr int kAddresses = 66, kThreads = 6;
    for (int thread = 0; thread < kThreads; ++thread) {
        crowd->Loop(
            [&self = *crowd, server, thread, io = std::make_shared<asio::io_context>(),
             held = std::make_shared<std::vector<std::pair<int, std::unique_ptr<asio::ip::tcp::socket>>>>()] {
                std::erase_if(*held, [](auto& entry) {
                    char byte;
                    entry.second->non_blocking(true);
                    boost::system::error_code error;
                    entry.second->read_some(asio::buffer(&byte, 1), error);
                    return error != asio::error::would_block;
                });
                std::map<int, int> by_address;
                for (const auto& [address, socket] : *held) ++by_address[address];
                for (int address = thread; address < kAddresses; address += kThreads) {
                    for (int more = by_address[address]; more < 62; ++more) {
                        try {
                            auto socket = Open(*io, server, HostOf(60100, 1 + address));
                            asio::write(*socket,
                                        asio::buffer(std::string_view(
                                            "POST /v1/rows/write HTTP/1.1\r\nHost: x\r\nContent-Length: "
                                            "2000\r\n\r\n{")));
                            held->emplace_back(address, std::move(socket));
                            ++self.sent;
                        } catch (const boost::system::system_error&) {
                            ++self.refused;
                            break;
                        }
                    }
                }
                std::this_thread::sleep_for(20ms);
            });
    }
    return crowd;
}

// Five accounts of one address change as many columns a write as they may, each as fast as it is answered.
std::unique_ptr<Crowd> WideWrites(const Endpoint& server) {
    auto crowd =
        std::make_unique<Crowd>("five accounts of one address changing the most columns a write may");
    for (int account = 0; account < 5; ++account) {
        auto line = std::make_shared<Line>(server, HostOf(60200, 1));
        const std::string name = fmt::format("wide{}", account);
        line->Now(calls::GuestSignUp(name, name, ""));
        const std::string row = line->Now(calls::Insert("user_profile")).Text("inDate");
        crowd->Loop([&self = *crowd, line, row] {
            TableParam columns;
            const std::int64_t change = ++self.sent;
            for (std::size_t i = 0; i < backend::kMaxColumnsAWrite; ++i)
                columns[fmt::format("w{}", i)] = static_cast<double>(change * 10'000 + i);
            const auto answer =
                line->Ask(calls::Update({"user_profile", row, line->session().owner_inDate(), columns}));
            if (!answer.IsSuccess()) ++self.refused;
        });
    }
    return crowd;
}

// 110 addresses of eleven networks sign up guests as fast as they are answered.
std::unique_ptr<Crowd> SignUpCrowd(const Endpoint& server) {
    auto crowd = std::make_unique<Crowd>("110 addresses of eleven networks signing up");
    for (int address = 0; address < 110; ++address) {
        crowd->Loop([&self = *crowd,
                     line = std::make_shared<Line>(server, HostOf(60300 + address / 10, 1 + address % 10))] {
            const std::int64_t number = ++self.sent;
            const std::string name = fmt::format("crowd{}", number);
            if (!line->Ask(calls::GuestSignUp(name, name, "")).IsSuccess()) ++self.refused;
        });
    }
    return crowd;
}

// A request as the game sends it, but its last byte, which is withheld.
std::string AllButTheLastByte(std::string_view operation, std::string_view token, std::size_t size) {
    return fmt::format(
        "POST /v1/{} HTTP/1.1\r\nAuthorization: Bearer {}\r\nSequence: 1\r\nContent-Length: "
        "{}\r\n\r\n{{\"updates\": [], \"pad\": \"{}",
        operation, token, size, std::string(size - 25, 'x'));
}

// One account from 20 addresses holds all the room for large bodies that it may: from each, nine bodies of
// some 320 KiB and five of 16 KiB and a byte, all withheld before their last byte, and sent again on a new
// connection when refused or closed. Beside them, ten other players each save some 20 KiB, more than the
// game's largest save, as fast as they are answered.
std::unique_ptr<Crowd> LargeBodiesOfOneAccount(const Endpoint& server) {
    auto crowd = std::make_unique<Crowd>("one account from 20 addresses withholding large bodies");
    Line holder(server, HostOf(60400, 1));
    holder.Now(calls::GuestSignUp("holder", "holder", ""));
    const std::string token = holder.session().TokenFor(Call::Kind::write);
    constexpr int kAddresses = 20;
    for (int address = 0; address < kAddresses; ++address) {
        crowd->Loop([&self = *crowd, server, address, token, io = std::make_shared<asio::io_context>(),
                     held = std::make_shared<Sockets>()] {
            std::erase_if(*held, [](auto& socket) {
                char byte;
                socket->non_blocking(true);
                boost::system::error_code error;
                socket->read_some(asio::buffer(&byte, 1), error);
                return error != asio::error::would_block;
            });
            HoldConnections(self, *io, server, HostOf(60401 + address, 1), *held, 14, [&](std::size_t place) {
                return AllButTheLastByte("rows/write", token, place < 9 ? 327'000 : (16 << 10) + 1);
            });
            std::this_thread::sleep_for(20ms);
        });
    }
    struct Savers {
        std::atomic<std::int64_t> saved = 0, refused = 0;
        std::mutex mutex;
        std::map<std::string, int> refusals;
    };
    auto savers = std::make_shared<Savers>();
    for (int saver = 0; saver < 10; ++saver) {
        auto line = std::make_shared<Line>(server, HostOf(60430 + saver, 1));
        const std::string name = fmt::format("large{}", saver);
        line->Now(calls::GuestSignUp(name, name, ""));
        const std::string row = line->Now(calls::Insert("user_profile")).Text("inDate");
        crowd->Loop([savers, line, row, change = 0]() mutable {
            TableParam columns;
            for (int i = 0; i < 5; ++i) columns[fmt::format("l{}", i)] = fmt::format("{:4000}", ++change);
            const auto answer =
                line->Ask(calls::Update({"user_profile", row, line->session().owner_inDate(), columns}));
            if (answer.IsSuccess()) {
                ++savers->saved;
                return;
            }
            ++savers->refused;
            const std::lock_guard lock(savers->mutex);
            ++savers->refusals[std::to_string(answer.status())];
        });
    }
    crowd->figures = [savers] {
        const std::lock_guard lock(savers->mutex);
        return std::vector<std::pair<bool, std::string>>{
            {savers->refused == 0 && savers->saved > 0,
             fmt::format(
                 "  other players' saves of some 20 KiB answered 2xx: {} of {} (refused by status: {}) "
                 "(goal: all)",
                 savers->saved.load(), savers->saved + savers->refused, fmt::join(savers->refusals, ", "))}};
    };
    return crowd;
}

// The kernel's memory for TCP, in MiB, by /proc/net/sockstat, and the connections closed with what they
// could not send, in FIN-WAIT-1 by /proc/net/tcp.
std::pair<double, int> TcpMemoryAndUnsentCloses() {
    double megabytes = 0;
    std::ifstream stat("/proc/net/sockstat");
    for (std::string line; std::getline(stat, line);) {
        if (!line.starts_with("TCP:")) continue;
        const std::vector<std::string> words = Split(line, ' ');
        for (std::size_t i = 0; i + 1 < words.size(); ++i) {
            if (words[i] == "mem")
                megabytes =
                    Parse<double>(words[i + 1]) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
        }
    }
    int closing = 0;
    std::ifstream sockets("/proc/net/tcp");
    std::string line;
    std::getline(sockets, line);
    while (std::getline(sockets, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        closing += state == "04";
    }
    return {megabytes, closing};
}

// Addresses without an account ask for the largest table, some 700 KB, on every connection they may, and
// never read the answer; a closed connection is opened again and asks again. The kernel's memory for TCP is
// sampled meanwhile, and the connections that the server closed and left to the kernel are counted.
std::unique_ptr<Crowd> UnreadCharts(const Endpoint& server) {
    auto crowd = std::make_unique<Crowd>("20 addresses asking for the largest table and never reading it");
    Line asker(server, HostOf(60500, 1));
    const ServerResponse pointer = asker.Now(calls::GetChartContents("1"));
    const ServerResponse index =
        asker.Now(calls::GetChartContents(TextOf(pointer.Rows().front(), "file_id")));
    std::string largest;
    for (const Row& row : index.Rows()) {
        if (TextOf(row, "table_name") == "default_ct") largest = TextOf(row, "file_id");
    }
    const std::string request =
        fmt::format("POST /v1/chart HTTP/1.1\r\nContent-Length: {}\r\n\r\n{{\"id\": \"{}\"}}",
                    largest.size() + 10, largest);
    constexpr int kAddresses = 20;
    for (int address = 0; address < kAddresses; ++address) {
        crowd->Loop([&self = *crowd, server, address, request, io = std::make_shared<asio::io_context>(),
                     held = std::make_shared<Sockets>()] {
            std::erase_if(*held, [](auto& socket) {
                // Still open while the kernel says so; nothing is read.
                pollfd ended{socket->native_handle(), POLLRDHUP, 0};
                return poll(&ended, 1, 0) > 0 && (ended.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
            });
            HoldConnections(self, *io, server, HostOf(60501 + address, 1), *held, 62,
                            [&](std::size_t) { return request; });
            std::this_thread::sleep_for(20ms);
        });
    }
    struct Samples {
        std::atomic<double> most = 0;
        std::atomic<int> most_closing = 0;
        std::jthread sampler;
    };
    auto samples = std::make_shared<Samples>();
    samples->sampler = std::jthread([raw = samples.get()](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            const auto [megabytes, closing] = TcpMemoryAndUnsentCloses();
            raw->most = std::max(raw->most.load(), megabytes);
            raw->most_closing = std::max(raw->most_closing.load(), closing);
            std::this_thread::sleep_for(50ms);
        }
    });
    crowd->figures = [samples] {
        samples->sampler.request_stop();
        samples->sampler.join();
        return std::vector<std::pair<bool, std::string>>{
            {samples->most.load() < 64, fmt::format("  the kernel's memory for TCP at most: {:.1f} MiB, {} "
                                                    "connections closed with bytes unsent at most "
                                                    "(goal: under 64 MiB)",
                                                    samples->most.load(), samples->most_closing.load())}};
    };
    return crowd;
}

// A newcomer from a network of its own: what it got for a sign-up on a new connection, asked once.
std::string Newcomer(const Endpoint& server, const Endpoint& from, const std::string& name) {
    try {
        asio::io_context io;
        const auto socket = Open(io, server, from, 5);
        platform::ClientSession session;
        http::write(*socket, Message(session, calls::GuestSignUp(name, name, "")));
        boost::beast::flat_buffer buffer;
        http::response<http::string_body> answer;
        http::read(*socket, buffer, answer);
        return std::to_string(answer.result_int());
    } catch (const boost::system::system_error& error) {
        return error.code().message();
    }
}

// One small row a commit, as durable as the service's.
Tally SaveAsFastAsTheyCan(asio::io_context& io, std::deque<Player>& players,
                          Clock::duration time = kSaveTime) {
    const auto start = Clock::now();
    for (Player& player : players) player.SaveUntil(start + time);
    io.restart();
    {
        // Each answer waits for a thread of the players to take it, and one thread had work four fifths of
        // the time, so that it measured itself as well as the server. A player's handlers run one at a time.
        std::vector<std::jthread> drivers;
        for (int i = 1; i < kDrivers; ++i) drivers.emplace_back([&io] { io.run(); });
        io.run();
    }
    Tally tally;
    for (Player& player : players) {
        player.Close();
        tally.Add(player.TakeTally());
    }
    return tally;
}

int Run() {
    const TemporaryFolder folder;
    // Apart from the players and the crowds, as in the throughput benchmark: beside other work, the system
    // shares the processors out by session.
    ServerProcess server({"serve", "--data", folder.path(), "--listen", "127.0.0.1:0"},
                         ServerProcess::Apart::yes);
    const Endpoint address = EndpointOf(server);
    const double bare = BareCommitsPerSecond(folder.path(), kBareTime, kPlayers);

    asio::io_context io;
    std::deque<Player> players;
    for (int i = 0; i < kPlayers; ++i) players.emplace_back(io, address, i);
    // A player of its own, so that its sign-in at the end ends none of the savers' sessions.
    Line chatter(address, 7000);
    chatter.Now(calls::GuestSignUp("chatter", "chatter", ""));
    chatter.Now(calls::SetNickname("chatter"));
    chatter.Now(calls::Insert("user_profile", {{"level", 2}}));
    chatter.Close();
    Line owner(address, 8000);
    owner.Now(calls::SandboxIdentity(FederationType::Google, kVictim, "the owner's passphrase"));
    owner.Close();

    // The crowds' accounts sign up now, before anyone else comes from their networks.
    std::vector<std::function<std::unique_ptr<Crowd>()>> crowds = {
        [&] { return MadeUpTokens(address); },
        [&] { return WithheldBodies(address); },
        [wide = std::make_shared<std::unique_ptr<Crowd>>(WideWrites(address))] { return std::move(*wide); },
        [&] { return SignUpCrowd(address); },
        [large = std::make_shared<std::unique_ptr<Crowd>>(LargeBodiesOfOneAccount(address))] {
            return std::move(*large);
        },
        [&] { return UnreadCharts(address); }};

    Tally alone = SaveAsFastAsTheyCan(io, players);
    const double saves_per_second = static_cast<double>(alone.latencies.size()) / kSaveTime.count();

    Tally beside;
    std::optional<Attack> attack(address);
    std::this_thread::sleep_for(kHeadStart);
    beside = SaveAsFastAsTheyCan(io, players);
    // A real player who has played wants to chat, and its owner to sign in, while it goes on.
    const auto status_of = [](const std::function<ServerResponse()>& ask) -> std::string {
        try {
            return std::to_string(ask().status());
        } catch (const std::exception&) {
            return "no answer";
        }
    };
    const std::string joined = status_of([&] {
        chatter.Now(calls::GuestLogin("chatter", "chatter", ""));
        return chatter.Ask(calls::JoinChannel("English 1"));
    });
    Line owner_again(address, 8000);
    const std::string signed_in = status_of([&] {
        return owner_again.Ask(
            calls::SandboxIdentity(FederationType::Google, kVictim, "the owner's passphrase"));
    });
    attack->Report();
    const int guests_made = attack->guests_made();
    const double stuffed_write = attack->stuffed_write();
    const int guesses_let = attack->guesses_let();
    attack.reset();

    // Each crowd of hostile addresses in turn, while newcomers sign up.
    struct Beside {
        std::string name;
        Tally tally;
        std::vector<std::string> newcomers;
        std::string report;
        std::vector<std::pair<bool, std::string>> figures;
        // In its head start, before the players came.
        double alone_processor = 0;
        std::int64_t alone_sent = 0;
    };
    std::vector<Beside> besides;
    for (std::size_t pattern = 0; pattern < crowds.size(); ++pattern) {
        std::unique_ptr<Crowd> crowd = crowds[pattern]();
        // Alone at first, so that what the server spends on it shows.
        const double processor_before = ProcessorSeconds(server.id());
        crowd->Start();
        std::this_thread::sleep_for(kCrowdHeadStart);
        Beside& beside = besides.emplace_back();
        beside.name = crowd->name;
        beside.alone_processor = ProcessorSeconds(server.id()) - processor_before;
        beside.alone_sent = crowd->sent;
        std::jthread newcomers([&] {
            for (int i = 0; i < kNewcomers; ++i) {
                std::this_thread::sleep_for(kCrowdSaveTime / (kNewcomers + 1));
                beside.newcomers.push_back(Newcomer(address,
                                                    HostOf(61000 + 64 * static_cast<int>(pattern) + i, 1),
                                                    fmt::format("new{}.{}", pattern, i)));
            }
        });
        beside.tally = SaveAsFastAsTheyCan(io, players, kCrowdSaveTime);
        newcomers.join();
        beside.figures = crowd->figures();
        beside.report = fmt::format("{} sent, {} of them refused", crowd->sent.load(), crowd->refused.load());
    }

    const double stored_megabytes = StoredMegabytes(folder.path());

    service_bench::Goals goal;
    fmt::print("{} players saving for {} s, alone: {} saves; beside five hostile accounts: {} saves\n",
               kPlayers, kSaveTime.count(), alone.latencies.size(), beside.latencies.size());
    goal(alone.errors + beside.errors == 0,
         fmt::format("players' saves refused: {} alone, {} beside; connections lost {} and {} (goal: 0)",
                     alone.errors, beside.errors, alone.broken, beside.broken));
    goal(alone.Percentile(0.99) < 50,
         fmt::format("alone, 99th percentile: {:.1f} ms, median {:.1f} ms (goal: under 50)",
                     alone.Percentile(0.99), alone.Percentile(0.5)));
    goal(alone.Worst() < 1000,
         fmt::format("alone, slowest: {:.0f} ms, slowest first answer of a connection {:.0f} ms "
                     "(goal: under 1,000)",
                     alone.Worst(), Tally{alone.firsts}.Worst()));
    goal(beside.Percentile(0.99) < 100,
         fmt::format(
             "beside them, 99th percentile: {:.1f} ms, median {:.1f} ms, slowest {:.0f} ms (goal: under 100)",
             beside.Percentile(0.99), beside.Percentile(0.5), beside.Worst()));
    fmt::print("saves a second, alone: {:.0f}, beside bare SQLite's {:.0f} commits\n", saves_per_second,
               bare);
    for (Beside& beside : besides) {
        fmt::print("beside {} ({}): {} saves\n", beside.name, beside.report, beside.tally.latencies.size());
        fmt::print(
            "  alone for {} s first: {} sent, the server's threads {:.2f} cores, {:.1f} µs a request\n",
            kCrowdHeadStart.count(), beside.alone_sent,
            beside.alone_processor / static_cast<double>(kCrowdHeadStart.count()),
            beside.alone_processor * 1e6 / static_cast<double>(std::max<std::int64_t>(beside.alone_sent, 1)));
        goal(beside.tally.errors == 0 && beside.tally.Percentile(0.99) < 100,
             fmt::format(
                 "  players' 99th percentile: {:.1f} ms, median {:.1f} ms, slowest {:.0f} ms, {} refused "
                 "(by status: {}) or lost ({}) (goal: under 100, none refused)",
                 beside.tally.Percentile(0.99), beside.tally.Percentile(0.5), beside.tally.Worst(),
                 beside.tally.errors, fmt::join(beside.tally.refusals, ", "), beside.tally.broken));
        std::vector<std::string> others = beside.newcomers;
        std::erase(others, "201");
        goal(others.empty() && std::ssize(beside.newcomers) == kNewcomers,
             fmt::format("  newcomers signed up: {} of {}; the others got: {} (goal: all)",
                         kNewcomers - std::ssize(others), kNewcomers, fmt::join(others, ", ")));
        for (const auto& [met, figure] : beside.figures) goal(met, figure);
    }
    goal(stuffed_write < 10,
         fmt::format("a write of 64 updates to a full row, alone, median of 9: {:.1f} ms (goal: under 10)",
                     stuffed_write));
    goal(joined == "200",
         fmt::format("a player who has played joins a chat channel: {} (goal: 200)", joined));
    goal(signed_in == "200",
         fmt::format("the owner signs in during the guessing: {} (goal: 200)", signed_in));
    goal(guesses_let == 0, fmt::format("passphrase guesses let through: {} (goal: 0)", guesses_let));
    goal(guests_made <= 10, fmt::format("guests made from one address: {} (goal: at most 10)", guests_made));
    StoredMegabytesGoal(goal, stored_megabytes);
    return goal.all_met ? 0 : 1;
}

}  // namespace
}  // namespace ember

int main() {
    ember::service_bench::RaiseDescriptorLimit();
    return ember::Run();
}
