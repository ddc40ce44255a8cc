// What a tap on convert or merge says when the spare copies are not enough for one batch.
#pragma once

#include "game/equipment/gear.h"

namespace ember {

// Weapons name their own phrases, since converting and merging are told apart; rings and pendants share
// theirs. Go leaves the detail page for the summon of that kind.
inline constexpr const char* kShortOfCopiesToConvert = "weapon/movepopup02";
inline constexpr const char* kShortOfCopiesToMerge = "weapon/movepopup03";

void ShowShortOfCopies(const Gear& gear, const char* weapon_phrases);

}  // namespace ember
