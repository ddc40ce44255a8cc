// Links: ember_game
// Measures decoding the cache files of all of the game's tables.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "base/files.h"
#include "game/data/chart_catalogue.h"
#include "game/data/chart_csv.h"
#include "game/data/charts.h"

namespace ember {
namespace {

// Odd, so that the sorted times have a true middle: of 21 runs, index 10 has ten runs on either
// side.
constexpr int kRuns = 21;
constexpr double kGoalMilliseconds = 50;

// `chart` is not owned: it points at the catalogue's own entry, which must stay in place for as
// long as the files are decoded.
struct CacheFile {
    const ChartEntry* chart;
    std::string bytes;
};

// Each call fills a new Charts, so no run meets the rows of the one before. Constructing it is
// timed, while freeing it falls after the second reading of the clock.
double MillisecondsToDecode(const std::vector<CacheFile>& files) {
    const auto start = std::chrono::steady_clock::now();
    Charts charts;
    for (const CacheFile& file : files) file.chart->decode(charts, file.bytes);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool Measure() {
    Charts charts;
    LoadChartsFromCsv(charts, BuiltContentFolder() / "tables");
    // Without rows there would be next to nothing to decode, and the goal would be met for no
    // reason.
    if (charts.goods.empty()) throw std::runtime_error("The built content has no tables");

    std::vector<CacheFile> files;
    std::size_t size = 0;
    for (const ChartEntry& chart : ChartCatalogue()) {
        size += files.emplace_back(&chart, chart.encode(charts)).bytes.size();
    }

    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) times.push_back(MillisecondsToDecode(files));
    std::ranges::sort(times);
    const double median = times[kRuns / 2];
    fmt::print("Decoding {} cache files ({} KiB): median {:.1f} ms, worst {:.1f} ms (goal: under {} ms)\n",
               files.size(), size / 1024, median, times.back(), kGoalMilliseconds);
    return median < kGoalMilliseconds;
}

}  // namespace
}  // namespace ember

int main() {
    return ember::Measure() ? 0 : 1;
}
