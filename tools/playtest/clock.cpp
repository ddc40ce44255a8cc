#include "tools/playtest/clock.h"

#include <fmt/format.h>

#include "base/files.h"
#include "base/numbers.h"

namespace ember::playtest {

SimulatedClock::SimulatedClock(const std::filesystem::path& data_folder, std::optional<Ticks> start)
    : file_(data_folder / "playtest_clock") {
    if (!start) start = TryParse<Ticks>(ReadFile(file_).value_or(""));
    now_ = start.value_or(ToTicks({.year = 2030, .month = 1, .day = 1, .hour = 9}));
}

void SimulatedClock::Advance(double seconds) {
    const Ticks before = now_.fetch_add(SecondsToTicks(seconds));
    if (before / kTicksPerSecond != now_ / kTicksPerSecond) Save();
}

// In place and at a fixed width, which is cheap and never leaves half a number.
void SimulatedClock::Save() {
    if (!saved_.is_open()) {
        std::filesystem::create_directories(file_.parent_path());
        saved_.open(file_);
    }
    saved_.seekp(0) << fmt::format("{:20}", UtcNow()) << std::flush;
}

}  // namespace ember::playtest
