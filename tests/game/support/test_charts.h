#pragma once

#include <string_view>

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

}  // namespace ember
