/*
 * Turns CSV text into a header and rows of equal length, and back. libcsv calls OnField and
 * OnLineEnd as it scans, and both append to one list of lines, whose last entry is the row being
 * read; Parse then splits off the header and checks the lengths.
 */
#include "base/csv.h"

#include <csv.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "base/files.h"
#include "base/text.h"

namespace ember {
namespace {

using Line = std::vector<std::string>;

void OnField(void* text, size_t size, void* lines) {
    static_cast<std::vector<Line>*>(lines)->back().emplace_back(size ? static_cast<const char*>(text) : "",
                                                                size);
}

void OnLineEnd(int, void* lines) {
    static_cast<std::vector<Line>*>(lines)->emplace_back();
}

std::string WriteLine(Line fields) {
    for (std::string& field : fields) {
        // Spaces at either end need quotes too, as libcsv strips them from a bare field. The text
        // a "b" becomes "a ""b""".
        if (field.find_first_of(",\"\r\n") != std::string::npos || Trim(field) != field) {
            field = '"' + ReplaceAll(field, "\"", "\"\"") + '"';
        }
    }
    return Join(fields, ",") + '\n';
}

}  // namespace

CsvTable CsvTable::Parse(std::string_view text, std::string_view source) {
    std::vector<Line> lines(1);
    csv_parser parser;
    // The strict flags make stray quotes an error, and a quote still open at the end as well.
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    // A short count means that parsing stopped at an error. csv_fini delivers a last row that has
    // no line break.
    const bool parsed =
        csv_parse(&parser, text.data(), text.size(), OnField, OnLineEnd, &lines) == text.size() &&
        csv_fini(&parser, OnField, OnLineEnd, &lines) == 0;
    csv_free(&parser);
    // The header counts as row 0, so an error in the line after it is reported as row 1.
    if (!parsed) throw std::runtime_error(fmt::format("{}: bad quoting in row {}", source, lines.size() - 1));
    // Drops the empty row that OnLineEnd opened after the last one.
    lines.pop_back();
    if (lines.empty()) throw std::runtime_error(fmt::format("{}: no header", source));

    CsvTable table{std::move(lines.front()),
                   {std::make_move_iterator(lines.begin() + 1), std::make_move_iterator(lines.end())}};
    for (size_t row = 0; row < table.rows.size(); ++row) {
        if (table.rows[row].size() == table.header.size()) continue;
        throw std::runtime_error(fmt::format("{}: row {} has {} fields, the header {}", source, row + 1,
                                             table.rows[row].size(), table.header.size()));
    }
    return table;
}

CsvTable CsvTable::Load(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    return Parse(*text, file.string());
}

size_t CsvTable::ColumnIndex(std::string_view name) const {
    const auto column = std::ranges::find(header, name);
    if (column == header.end()) throw std::runtime_error(fmt::format("no column \"{}\"", name));
    return column - header.begin();
}

std::string CsvTable::Write() const {
    std::string text = WriteLine(header);
    for (const Line& row : rows) text += WriteLine(row);
    return text;
}

}  // namespace ember
