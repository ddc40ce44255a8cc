// What the benchmarks of the game service measure with: players' addresses, requests and round trips, times
// and percentiles, peak memory, the commits that bare SQLite manages on the same disk, and the verdict on
// each goal.
#pragma once

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "backend/storage/database.h"
#include "backend/storage/schema.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/service/calls.h"
#include "platform/service/client_session.h"
#include "tests/support/server_process.h"

namespace ember::service_bench {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Where a server started with "--listen 127.0.0.1:0" took its port.
inline asio::ip::tcp::endpoint EndpointOf(ServerProcess& server) {
    return {asio::ip::address_v4::loopback(),
            static_cast<std::uint16_t>(Parse<int>(Split(server.ReadUrl(), ':').back()))};
}

// An address of loopback, all of 127.0.0.0/8: host 1 to 254 of network 0 to 65,535, the /24 that starts
// at 127.0.0.0 + 256 × network.
inline boost::asio::ip::tcp::endpoint HostOf(int network, int host) {
    return {boost::asio::ip::address_v4(0x7f000000u | (static_cast<std::uint32_t>(network) << 8) | host), 0};
}

// Each player has an address of its own in a network of its own, as on the internet.
inline boost::asio::ip::tcp::endpoint AddressOf(int number) {
    return HostOf(number, 1);
}

inline double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A call as the game sends it, signed by the session.
inline boost::beast::http::request<boost::beast::http::string_body> Message(platform::ClientSession& session,
                                                                            const platform::Call& call) {
    protocol::Request request = session.MakeRequest(call);
    boost::beast::http::request<boost::beast::http::string_body> message{
        boost::beast::http::verb::post, "/v1/" + request.operation, 11, std::move(request.body)};
    message.set(boost::beast::http::field::authorization, "Bearer " + request.token);
    message.set("Sequence", std::to_string(request.sequence));
    message.prepare_payload();
    return message;
}

// What the game saves most: a few goods and the experience that bought them, the `count`th time.
inline platform::Call TypicalSave(const platform::ClientSession& session, const std::string& inventory,
                                  const std::string& profile, std::int64_t count) {
    return platform::calls::Transaction(
        {{"user_inventory",
          inventory,
          session.owner_inDate(),
          {{"i_1", 1000.0 + count}, {"i_2", count * 3}, {"i_17", count % 7}}},
         {"user_profile", profile, session.owner_inDate(), {{"p_0", count * 120}, {"p_1", count / 50}}}});
}

// The first row of a benchmark's player: `count` number columns named `prefix_0` onwards.
inline platform::TableParam ManyColumns(const char* prefix, int count) {
    platform::TableParam param;
    for (int i = 0; i < count; ++i) param[fmt::format("{}_{}", prefix, i)] = 1234567.5;
    return param;
}

// One round trip on a connection of the caller's.
inline boost::beast::http::response<boost::beast::http::string_body> Ask(boost::asio::ip::tcp::socket& socket,
                                                                         const platform::Call& call,
                                                                         platform::ClientSession& session) {
    boost::beast::http::write(socket, Message(session, call));
    boost::beast::flat_buffer buffer;
    boost::beast::http::response<boost::beast::http::string_body> response;
    boost::beast::http::read(socket, buffer, response);
    return response;
}

// Prints each goal as met or missed, and remembers whether all were met.
struct Goals {
    void operator()(bool met, const std::string& line) {
        all_met = all_met && met;
        fmt::print("{} {}\n", met ? "met   " : "MISSED", line);
    }
    bool all_met = true;
};

// The bound that every service benchmark sets on the server's peak memory.
inline void PeakMemoryGoal(Goals& goal, double megabytes) {
    goal(megabytes < 200, fmt::format("server's peak memory: {:.0f} MB (goal: under 200)", megabytes));
}

// A load of many players needs a descriptor for each.
inline void RaiseDescriptorLimit() {
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
}

// The share (0 to 1) of the times that lie at or below the answer; 0 without any.
inline double Percentile(std::vector<double> times, double share) {
    if (times.empty()) return 0;
    std::ranges::sort(times);
    return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))];
}

// The most memory that a process has held, by its resident pages.
inline double PeakMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return Parse<double>(Words(line)[1]) / 1024;
    }
    throw std::runtime_error("the server has ended");
}

// The processor time that a process has had, in seconds, its threads together.
inline double ProcessorSeconds(pid_t process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string line;
    std::getline(stat, line);
    // After the name in parentheses, which may hold blanks: utime and stime are the 12th and 13th.
    const std::vector<std::string> fields = Words(line.substr(line.rfind(')') + 2));
    return (Parse<double>(fields.at(11)) + Parse<double>(fields.at(12))) /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The processor time that the threads of a process with that name have had, in seconds, as for the writer
// of the server, whose time a save is what bounds the saves a second.
inline double ThreadProcessorSeconds(pid_t process, std::string_view name) {
    double seconds = 0;
    for (const auto& task : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", process))) {
        std::ifstream comm(task.path() / "comm");
        std::string line;
        if (!std::getline(comm, line) || line != name) continue;
        std::ifstream stat(task.path() / "stat");
        std::getline(stat, line);
        const std::vector<std::string> fields = Words(line.substr(line.rfind(')') + 2));
        seconds += (Parse<double>(fields.at(11)) + Parse<double>(fields.at(12))) /
                   static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    return seconds;
}

// The service's database in a folder, its file and its log together, in MB, as the disk holds them.
inline double StoredMegabytes(const std::filesystem::path& folder) {
    const std::filesystem::path file = backend::DatabaseFile(folder);
    return static_cast<double>(std::filesystem::file_size(file) +
                               std::filesystem::file_size(file.string() + "-wal")) /
           (1 << 20);
}

// The bound that the service benchmarks set on the database at their end.
inline void StoredMegabytesGoal(Goals& goal, double megabytes) {
    goal(megabytes < 100, fmt::format("database at the end: {:.0f} MB (goal: under 100)", megabytes));
}

// Commits a second of one-row writes, for as long as it is given, over `rows` rows.
inline double BareCommitsPerSecond(const std::filesystem::path& folder, Clock::duration time, int rows) {
    backend::Database db(folder / "bare.db", backend::Database::Mode::create);
    db.RunScript(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE IF NOT EXISTS t (id INTEGER "
        "PRIMARY KEY, v)");
    const auto start = Clock::now();
    int commits = 0;
    for (; Clock::now() < start + time; ++commits) {
        db.Run("INSERT OR REPLACE INTO t VALUES (?, ?)", commits % rows, commits);
    }
    return commits * 1000 / MillisecondsSince(start);
}

}  // namespace ember::service_bench
