#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "base/ticks.h"
#include "engine/window/window.h"

namespace ember::playtest {

// The command line of emberstride-playtest.
struct Options {
    std::filesystem::path data;
    // The embedded service's folder, which also keeps the clock and the noted rows; `data` when empty.
    std::filesystem::path service_data;
    std::filesystem::path content;
    std::filesystem::path shots;
    // "-" is standard input.
    std::string script;
    // Empty for the embedded service.
    std::string server;
    std::string language = "English";
    uint64_t seed = 1;
    std::optional<Ticks> time;
    int utc_offset_minutes = 0;
    PixelSize size{540, 960};
};

// The options, or the exit code when the program has nothing more to do (help, or a reported mistake).
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

}  // namespace ember::playtest
