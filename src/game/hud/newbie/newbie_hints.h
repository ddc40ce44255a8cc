#pragma once

#include <functional>
#include <map>

#include "game/data/ids/newbie_type.h"
#include "game/data/rows/mission_rows.h"

namespace ember {

// Opens the place where a beginner step is done. A target that cannot be found (no such weapon held, a tab
// whose page is away, a content still locked) leaves it at switching the tab bar, or at nothing.
using NewbieHint = std::function<void(const NewbieDesign& step)>;

// One hint for each kind of step that has a place; killing monsters and clearing chapters have none.
std::map<NewbieType, NewbieHint> NewbieHints();

}  // namespace ember
