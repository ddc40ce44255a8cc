/*
 * Fills the one global set of charts for tests, from the built tables or from short CSV texts.
 * `TestCharts` empties it at both ends of its life, and a single chart can be replaced in between.
 */
#include "tests/game/support/test_charts.h"

#include <set>

#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "game/data/chart_assistant.h"
#include "game/data/chart_catalogue.h"
#include "game/data/chart_csv.h"

namespace ember {
namespace {

void Replace(const Charts& charts) {
    static_cast<Charts&>(ChartAssistant::main()) = charts;
    // The assignment covers only the `Charts` part. The cards and the selected stage are held
    // outside it and could still refer to the old rows.
    ChartAssistant::main().probability_cards.clear();
    StageSettingDesign::selected = nullptr;
}

std::string Unindent(std::string_view text) {
    std::vector<std::string> lines;
    for (const std::string& line : Split(text, '\n')) {
        if (!Trim(line).empty()) lines.emplace_back(Trim(line));
    }
    return Join(lines, "\n");
}

}  // namespace

TestCharts::TestCharts() {
    Replace({});
}

TestCharts::~TestCharts() {
    Replace({});
}

void TestCharts::UseBuiltContent() {
    // The files are read once per process; later calls copy the same charts.
    static const Charts built = [] {
        Charts charts;
        LoadChartsFromCsv(charts, BuiltContentFolder() / "tables");
        return charts;
    }();
    Replace(built);
}

void TestCharts::Set(std::string_view chart, std::string_view csv) {
    ReplaceChart(chart, csv);
}

void ReplaceChart(std::string_view chart, std::string_view csv) {
    const ChartEntry* entry = FindChart(chart);
    if (!entry) throw ChartError(Format("There is no table {0}", chart));

    const CsvTable table = CsvTable::Parse(Unindent(csv), chart);
    const ChartRows given = RowsOfCsv(table);
    // Starts with every column given. Each one the chart asks for is struck off, so what remains
    // is a column it does not know.
    std::set<std::string> unread(table.header.begin(), table.header.end());
    const auto text_or_zero = [&](std::size_t row, std::string_view column) {
        unread.erase(std::string(column));
        // A left-out date needs a value that is a date, which "0" is not.
        return given.text(row, column).value_or(column.ends_with("_date") ? "0001-01-01" : "0");
    };
    entry->read_rows(ChartAssistant::main(), {given.count, text_or_zero});
    // Without rows no column is ever asked for, so a header alone is accepted as an empty chart.
    if (given.count > 0 && !unread.empty()) {
        throw ChartError(Format("Table {0} reads no column {1}", chart, *unread.begin()));
    }
}

}  // namespace ember
