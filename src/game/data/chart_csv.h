#pragma once

#include <filesystem>

#include "base/csv.h"
#include "game/data/chart_rows.h"

// Tables straight from their CSV files, for tools and tests. The game itself gets them from the service.
namespace ember {

struct Charts;

// A view of `csv`, which must outlive it.
ChartRows RowsOfCsv(const CsvTable& csv);

// Fills every known chart that has a file in `folder`. Throws ChartError naming the chart, row and column.
void LoadChartsFromCsv(Charts& charts, const std::filesystem::path& folder);

}  // namespace ember
