#include "tools/playtest/clock.h"

#include "base/files.h"
#include "base/numbers.h"

namespace ember::playtest {

SimulatedClock::SimulatedClock(const std::filesystem::path& data_folder, std::optional<Ticks> start)
    : file_(data_folder / "playtest_clock") {
    if (!start) start = TryParse<Ticks>(ReadFile(file_).value_or(""));
    now_ = start.value_or(ToTicks({.year = 2030, .month = 1, .day = 1, .hour = 9}));
}

void SimulatedClock::Save() const {
    WriteFile(file_, std::to_string(UtcNow()));
}

}  // namespace ember::playtest
