// Rising a tier grade, and raising the tier abilities, with medals and feathers.
#pragma once

#include "game/items/economy/spending.h"

namespace ember {

class TierupAbilityItem;

// The price of the next grade in medals.
Price TierGradePrice();
// Takes the grade after the present one, for the row of `grade`. With too few medals the player is told so,
// whichever row asked; a row other than the next one, or an unmet condition, is passed over. False when
// nothing changed.
bool RaiseTierGrade(int grade);

// The price of the ability's next level in feathers.
Price TierAbilityPrice(const TierupAbilityItem& ability);
// Whether the ability can rise a level: below its own cap and the grade's.
bool TierAbilityCanRise(const TierupAbilityItem& ability);
// False when nothing changed.
bool RaiseTierAbility(int id);

}  // namespace ember
