// Links: ember_game
// Feeds arbitrary bytes to the reader of the table cache. Start it from the kept cases:
//   fuzz_table_cache NEW_FOLDER tests/game/data/table_cache_cases
// An empty first folder is filled with the shipped tables first, one file for each chart (not when merging).
#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "base/files.h"
#include "game/data/chart_csv.h"
#include "tests/game/data/table_cache_check.h"

namespace {

void WriteShippedTables(const std::filesystem::path& folder) {
    ember::Charts shipped;
    ember::LoadChartsFromCsv(shipped, ember::BuiltContentFolder() / "tables");
    const auto catalogue = ember::ChartCatalogue();
    for (std::size_t index = 0; index < catalogue.size(); ++index) {
        const std::string file = static_cast<char>(index) + catalogue[index].encode(shipped);
        ember::WriteFile(folder / catalogue[index].name, file);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int arg = 1; arg < *argc; ++arg) {
        const std::filesystem::path folder = (*argv)[arg];
        if (folder.string().starts_with("-merge")) return 0;
        if (folder.string().starts_with('-')) continue;
        if (std::filesystem::is_directory(folder) && std::filesystem::is_empty(folder))
            WriteShippedTables(folder);
        break;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ember::Charts charts;
    const std::string complaint = ember::CheckCacheFile(charts, {reinterpret_cast<const char*>(data), size});
    if (complaint.empty()) return 0;
    fmt::print(stderr, "{}\n", complaint);
    std::abort();
}
