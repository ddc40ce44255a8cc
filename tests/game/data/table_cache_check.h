#pragma once

// What every cache file must meet, whatever its bytes: the first byte picks the chart, and the rest must be
// refused with a ChartError, or else give a table that survives being written and read again.
#include <string>
#include <string_view>

#include "game/data/chart_catalogue.h"
#include "game/data/charts.h"

namespace ember {

// Empty when the file is handled as it should be, else what went wrong.
inline std::string CheckCacheFile(Charts& charts, std::string_view input) {
    if (input.empty()) return {};
    const auto catalogue = ChartCatalogue();
    const ChartEntry& chart = catalogue[static_cast<unsigned char>(input.front()) % catalogue.size()];
    try {
        chart.decode(charts, input.substr(1));
    } catch (const ChartError&) {
        return {};
    }
    const std::string written = chart.encode(charts);
    chart.decode(charts, written);
    if (chart.encode(charts) != written) return std::string(chart.name) + " changes when written again";
    return {};
}

}  // namespace ember
