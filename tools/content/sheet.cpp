/*
 * Expands a sheet in two stages: the text loses its comment lines and is parsed as CSV, then its
 * rows are copied out in groups, each group once for every combination of its loops' values. Loop
 * lists and cell formulas go through the one Formulas object that the caller passes in, and a cell
 * is filled inside the loops around it. Groups keep their source order, and a runtime error in one
 * is rethrown with the sheet's name and the group's first row.
 */
#include "tools/content/sheet.h"

#include <fmt/format.h>

#include <span>
#include <stdexcept>

#include "base/numbers.h"
#include "base/text.h"

namespace ember::content {
namespace {

constexpr std::string_view kLoopColumn = "for";
constexpr std::string_view kSameLoop = "+";

using Cells = std::vector<std::string>;

// One clause of a "for" cell: a variable and the Lua list that it runs through.
struct Loop {
    std::string variable;
    std::string list;
};

// Reads "name in list", "name=first..last" or "name=value".
Loop ParseLoop(std::string_view clause) {
    // For "level = 1..3" the variable is "level" and the rest is "= 1..3". A clause with neither
    // sign leaves the rest empty and is refused below.
    const size_t name_end = clause.find_first_of("= ");
    const std::string variable(clause.substr(0, name_end));
    const std::string_view rest = Trim(clause.substr(variable.size()));
    if (rest.starts_with("in ")) return {variable, std::string(rest.substr(3))};
    if (!rest.starts_with('=')) throw std::runtime_error(fmt::format("\"{}\" is not a loop", clause));
    const std::string_view value = rest.substr(1);
    // A value that holds ".." anywhere is a range: "1..3" becomes a Lua call that returns { 1, 2,
    // 3 }, both ends included.
    const size_t dots = value.find("..");
    // The parentheses cut a Lua call that returns several values down to its first.
    if (dots == value.npos) return {variable, fmt::format("{{ ({}) }}", value)};
    return {variable,
            fmt::format("(function(list) for i = {}, {} do list[#list + 1] = i end return list end) {{}}",
                        value.substr(0, dots), value.substr(dots + 2))};
}

std::string WithoutComments(std::string_view text) {
    std::vector<std::string> lines = Split(text, '\n');
    std::erase_if(lines, [](const std::string& line) { return line.starts_with('#'); });
    return Join(lines, "\n");
}

class Expansion {
public:
    Expansion(Formulas& formulas, Cells header) : formulas_(formulas), table_{std::move(header), {}} {}

    // Adds `rows` once for every combination of the loops' values, the last loop running fastest.
    void Add(std::span<const Loop> loops, std::span<const Cells> rows) {
        if (loops.empty()) {
            for (const Cells& cells : rows) AddRow(cells);
            return;
        }
        // The later lists are handed over again for each value of this one. With "a=1..2; b=1..3"
        // and two rows, 12 rows are added.
        formulas_.ForEach(loops.front().variable, loops.front().list, [&] { Add(loops.subspan(1), rows); });
    }

    CsvTable Take() { return std::move(table_); }

private:
    // Takes a copy, because the source cells are filled again for the next combination. `row` is a
    // list of one: the row's number in the finished table, from 1.
    void AddRow(Cells cells) {
        formulas_.ForEach("row", fmt::format("{{ {} }}", table_.rows.size() + 1), [&] {
            for (std::string& cell : cells) cell = Filled(cell);
        });
        table_.rows.push_back(std::move(cells));
    }

    std::string Filled(std::string_view cell) {
        std::string text;
        // The first '}' ends a formula, so a formula cannot hold a Lua table. In "{n * 2} of {0}"
        // the first is worked out and {0} is kept as written.
        for (size_t open = cell.find('{'); open != cell.npos; open = cell.find('{')) {
            const size_t close = cell.find('}', open);
            if (close == cell.npos)
                throw std::runtime_error(fmt::format("a brace is left open in \"{}\"", cell));
            const std::string formula(cell.substr(open + 1, close - open - 1));
            const bool is_phrase_placeholder = TryParse<int>(formula).has_value();
            text += cell.substr(0, open);
            text += is_phrase_placeholder ? '{' + formula + '}' : formulas_.Text(formula);
            cell.remove_prefix(close + 1);
        }
        return text += cell;
    }

    Formulas& formulas_;
    CsvTable table_;
};

// Removes the "for" column and returns its cells; a sheet without one has no loops.
Cells TakeLoopColumn(CsvTable& sheet) {
    Cells column(sheet.rows.size());
    if (sheet.header.front() != kLoopColumn) return column;
    sheet.header.erase(sheet.header.begin());
    for (size_t row = 0; row < column.size(); ++row) {
        column[row] = sheet.rows[row].front();
        sheet.rows[row].erase(sheet.rows[row].begin());
    }
    return column;
}

}  // namespace

CsvTable ExpandSheet(std::string_view text, std::string_view name, Formulas& formulas) {
    CsvTable sheet = CsvTable::Parse(WithoutComments(text), name);
    const Cells loop_cells = TakeLoopColumn(sheet);
    Expansion expansion(formulas, sheet.header);
    for (size_t first = 0, end = 0; first < sheet.rows.size(); first = end) {
        // Loop cells "i=1..2", "+" and "" make two groups, rows 1 to 2 and row 3, which come out
        // as 1, 2, 1, 2, 3.
        end = first + 1;
        while (end < sheet.rows.size() && loop_cells[end] == kSameLoop) ++end;
        try {
            std::vector<Loop> loops;
            for (const std::string& clause : Split(loop_cells[first], ';')) {
                if (!Trim(clause).empty()) loops.push_back(ParseLoop(Trim(clause)));
            }
            expansion.Add(loops, std::span(sheet.rows).subspan(first, end - first));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}, row {}: {}", name, first + 1, error.what()));
        }
    }
    return expansion.Take();
}

}  // namespace ember::content
