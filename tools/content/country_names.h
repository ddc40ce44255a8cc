#pragma once

#include "base/csv.h"

namespace ember::content {

// The everyday name of every country, from ICU: a column "code" and one column for each language.
CsvTable CountryNames();

}  // namespace ember::content
