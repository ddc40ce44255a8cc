/*
 * Expands folders of sheets into plain tables, which the build step writes as CSV files and
 * TablePhrases turns into phrases in memory. Both work through a Workbook, whose one Formulas
 * object is given the rows of each sheet as soon as it is expanded. The order of the Expand calls
 * therefore decides what later formulas can read: the step takes tables, then cards, then service.
 */
#include "tools/content/tables.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/files.h"
#include "tools/content/country_names.h"
#include "tools/content/sheet.h"
#include "tools/content/steps.h"

namespace ember::content {
namespace {

namespace fs = std::filesystem;

using Tables = std::map<std::string, CsvTable>;

// Expands the folders of sheets. A sheet's formulas can read every sheet expanded before it.
class Workbook {
public:
    // The Lua files and the lists go in first, so that the sheets of every folder expanded later
    // can use them.
    explicit Workbook(fs::path source) : source_(std::move(source)) {
        formulas_.Load(source_ / "balance/helpers.lua");
        formulas_.Load(source_ / "balance/balance.lua");
        Expand("lists");
    }

    void AddList(const std::string& name, const CsvTable& list) { formulas_.AddRows("lists", name, list); }

    Tables Expand(const std::string& folder) {
        Tables tables;
        for (const fs::path& file : ListFiles(source_ / folder, ".csv")) {
            const std::string name = file.stem().string();
            tables[name] = ExpandSheet(ReadFile(file).value_or(""), file.string(), formulas_);
            formulas_.AddRows(folder, name, tables[name]);
        }
        return tables;
    }

private:
    fs::path source_;
    Formulas formulas_;
};

// A sheet of cards holds several; its first column says which card a row belongs to.
Tables SplitIntoCards(const Tables& sheets) {
    // Rows with the same first cell join one card, even from different sheets: "fire,1,2" adds
    // "1,2" to the card "fire". The header is that of the last sheet that added a row.
    Tables cards;
    for (const auto& [name, sheet] : sheets) {
        for (const auto& row : sheet.rows) {
            CsvTable& card = cards[row.front()];
            card.header.assign(sheet.header.begin() + 1, sheet.header.end());
            card.rows.emplace_back(row.begin() + 1, row.end());
        }
    }
    return cards;
}

void Write(const Tables& tables, const fs::path& folder) {
    // Cleared first, so that a table whose sheet is gone leaves no old file behind.
    fs::remove_all(folder);
    for (const auto& [name, table] : tables) WriteFile(folder / (name + ".csv"), table.Write());
}

void BuildTables(const fs::path& source, const fs::path& built) {
    Workbook workbook(source);
    Write(workbook.Expand("tables"), built / "tables");
    Write(SplitIntoCards(workbook.Expand("cards")), built / "cards");
    Write(workbook.Expand("service"), built / "service");
}

const Step kTables{"tables", BuildTables, kSheetFolders};

}  // namespace

std::map<std::string, std::map<std::string, std::string>> TablePhrases(const fs::path& source) {
    Workbook workbook(source);
    workbook.AddList("countries", CountryNames());
    // The result is dropped: the call is made to give the formulas these rows before the names are
    // expanded.
    workbook.Expand("tables");
    std::map<std::string, std::map<std::string, std::string>> phrases;
    for (const auto& [name, sheet] : workbook.Expand("names")) {
        for (const auto& row : sheet.rows) {
            for (size_t column = 1; column < row.size(); ++column) {
                // The first cell is the key and each further column a language. The phrases of all
                // sheets gather in one map, so a key repeated in another sheet fails too.
                if (phrases[sheet.header[column]].emplace(row.front(), row[column]).second) continue;
                throw std::runtime_error(fmt::format("names/{}.csv repeats the key {}", name, row.front()));
            }
        }
    }
    return phrases;
}

}  // namespace ember::content
