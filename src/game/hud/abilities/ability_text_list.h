#pragma once

#include <vector>

#include "engine/canvas/list_view.h"
#include "game/core/util/ranges.h"

namespace ember {

// The ids of some lines of the ability catalogue, in the order in which they are listed.
using AbilityLines = std::vector<IntRange>;

// Fills a list of AbilityTextCell with those lines' present figures, from its top.
void ShowAbilityLines(ListView& list, const AbilityLines& lines);

}  // namespace ember
