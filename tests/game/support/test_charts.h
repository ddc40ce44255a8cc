#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "game/data/chart_table.h"

namespace ember {

// Owns the contents of ChartAssistant::main() during a test: the tables start and end empty. Declare it
// before anything that keeps rows, and set a table before anything has looked at it.
//
//     TestCharts charts;
//     charts.UseBuiltContent();
//     charts.Set("buff", "buff_id,multiple_value\n1,2.5\n2,1.5");
class TestCharts {
public:
    TestCharts();
    TestCharts(const TestCharts&) = delete;
    ~TestCharts();

    // Every table as the game ships it.
    void UseBuiltContent();

    // Replaces one chart. Columns that are left out read as 0, and indentation and blank lines are ignored.
    // Throws for a chart or a column that does not exist.
    void Set(std::string_view chart, std::string_view csv);
};

// The same for a game that is signed in, whose other tables stay as they are. Keep no row of that chart.
void ReplaceChart(std::string_view chart, std::string_view csv);

// Rebuilds a loaded chart from its own rows, under their own keys: `edit` may change a row, and leaves it out
// by returning false. Keep no row of that chart.
template <class Row, class Key, class Edit>
void EditRows(ChartTable<Row, Key>& chart, Edit edit) {
    ChartKeys<Key> keys;
    std::vector<Row> rows;
    for (std::size_t position = 0; position < chart.size(); ++position) {
        Row row = chart.rows()[position];
        if (!edit(row)) continue;
        keys.Add(chart.keys()[position]);
        rows.push_back(std::move(row));
    }
    chart.Assign(std::move(keys), std::move(rows));
}

}  // namespace ember
