// Links: ember_game
// Feeds arbitrary bytes to the reader of the table cache; the first byte picks the chart. A file must be
// refused with a ChartError, or else give a table that survives being written and read again.
#include <cstdint>
#include <cstdlib>

#include "game/data/chart_catalogue.h"
#include "game/data/charts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto catalogue = ember::ChartCatalogue();
    const ember::ChartEntry& chart = catalogue[data[0] % catalogue.size()];

    static ember::Charts charts;
    try {
        chart.decode(charts, {reinterpret_cast<const char*>(data + 1), size - 1});
    } catch (const ember::ChartError&) {
        return 0;
    }
    const std::string written = chart.encode(charts);
    chart.decode(charts, written);
    if (chart.encode(charts) != written) std::abort();
    return 0;
}
