// What the benchmarks of the game service measure with: players' addresses, times and percentiles, and the
// commits that bare SQLite manages on the same disk.
#pragma once

#include <algorithm>
#include <boost/asio/ip/tcp.hpp>
#include <chrono>
#include <filesystem>
#include <vector>

#include "backend/storage/database.h"

namespace ember::service_bench {

using Clock = std::chrono::steady_clock;

// Each player has an address of its own, as on the internet; all of 127.0.0.0/8 is loopback.
inline boost::asio::ip::tcp::endpoint AddressOf(int number) {
    return {boost::asio::ip::address_v4(0x7f000001 + number), 0};
}

inline double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The share (0 to 1) of the times that lie at or below the answer; 0 without any.
inline double Percentile(std::vector<double>& times, double share) {
    if (times.empty()) return 0;
    std::ranges::sort(times);
    return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))];
}

// Commits a second of one-row writes, for as long as it is given, over `rows` rows.
inline double BareCommitsPerSecond(const std::filesystem::path& folder, Clock::duration time, int rows) {
    backend::Database db(folder / "bare.db", backend::Database::Mode::create);
    db.RunScript(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE t (id INTEGER PRIMARY KEY, v)");
    const auto start = Clock::now();
    int commits = 0;
    for (; Clock::now() < start + time; ++commits) {
        db.Run("INSERT OR REPLACE INTO t VALUES (?, ?)", commits % rows, commits);
    }
    return commits * 1000 / MillisecondsSince(start);
}

}  // namespace ember::service_bench
