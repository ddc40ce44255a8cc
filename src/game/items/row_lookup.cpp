/*
 * Logs a missing row once per pair of table and key, remembering the pairs in a static set.
 */
#include "game/items/row_lookup.h"

#include <set>
#include <string>
#include <utility>

#include "base/log.h"

namespace ember {

void LogMissingRow(std::string_view chart, int key) {
    static std::set<std::pair<std::string, int>> logged;
    if (logged.emplace(chart, key).second) LogError("The table {} has nothing for {}", chart, key);
}

}  // namespace ember
