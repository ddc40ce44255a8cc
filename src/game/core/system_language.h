#pragma once

#include "base/named_enum.h"

namespace ember {

// The languages that the game speaks. The numbers are stored in the table cache, and the names are those of
// the phrase files and of the tables' language columns.
EMBER_NAMED_ENUM(SystemLanguage, Korean = 23, English = 10, ChineseTraditional = 41, Japanese = 22)

}  // namespace ember
