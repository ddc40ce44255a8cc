#pragma once

#include <string_view>

#include "base/csv.h"
#include "tools/content/formulas.h"

namespace ember::content {

// Turns a sheet, which is CSV with comments, {formulas} and a "for" column of loops, into a plain table.
// docs/content.md describes the format. Throws std::runtime_error naming the sheet and its row.
CsvTable ExpandSheet(std::string_view text, std::string_view name, Formulas& formulas);

}  // namespace ember::content
