// What a tap on convert or merge says when the spare copies are not enough for one batch.
#pragma once

#include "game/equipment/gear.h"

namespace ember {

// Weapons have a dialog for each, since converting and merging are told apart; rings and pendants share
// theirs but for the Go button. Go leaves the detail page for the summons.
enum class CopiesFor { conversion, merge };

void ShowShortOfCopies(const Gear& gear, CopiesFor use);

}  // namespace ember
