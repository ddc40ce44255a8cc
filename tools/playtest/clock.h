#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>

#include "base/ticks.h"

namespace ember::playtest {

// The time that both the device and the embedded service read. It moves only when the driver moves it,
// and is kept in the service's folder between runs.
class SimulatedClock {
public:
    // Starts at `start`, else where the folder's last run ended, else on a fixed morning.
    SimulatedClock(const std::filesystem::path& data_folder, std::optional<Ticks> start);

    Ticks UtcNow() const { return now_; }
    // Saves once a second, so that the next run does not start in the past after the process was killed.
    void Advance(double seconds);
    void Save();

private:
    std::filesystem::path file_;
    std::ofstream saved_;
    std::atomic<Ticks> now_;
};

}  // namespace ember::playtest
