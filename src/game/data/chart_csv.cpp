/*
 * Feeds CSV files through the same read_rows functions that the loader uses for downloaded rows,
 * with the columns found by header name.
 */
#include "game/data/chart_csv.h"

#include <algorithm>

#include "base/format.h"
#include "game/data/chart_catalogue.h"

namespace ember {

ChartRows RowsOfCsv(const CsvTable& csv) {
    return {csv.rows.size(),
            [&csv](std::size_t row, std::string_view name) -> std::optional<std::string_view> {
                const auto column = std::ranges::find(csv.header, name);
                // Only the header decides whether a column is missing; an empty cell still comes
                // back as a text.
                if (column == csv.header.end()) return std::nullopt;
                return csv.rows[row][column - csv.header.begin()];
            }};
}

void LoadChartsFromCsv(Charts& charts, const std::filesystem::path& folder) {
    for (const ChartEntry& chart : ChartCatalogue()) {
        const std::filesystem::path file = folder / Format("{0}.csv", chart.name);
        if (!std::filesystem::exists(file)) continue;
        // Needs a name of its own, because the rows refer back to it while they are read.
        const CsvTable csv = CsvTable::Load(file);
        try {
            chart.read_rows(charts, RowsOfCsv(csv));
        } catch (const ChartError& error) {
            throw ChartError(Format("Table {0}: {1}", chart.name, error.what()));
        }
    }
}

}  // namespace ember
