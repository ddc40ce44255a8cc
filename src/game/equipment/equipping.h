#pragma once

#include "game/equipment/gear.h"

namespace ember {

// Puts a piece into its slot and saves that. It costs nothing. A piece that is not owned changes nothing, and
// neither does a ring or pendant that is worn already; a weapon that is worn already is saved, counted and
// heard again.
void Equip(const Gear& gear);

// Equips the slot's best piece, if it is not worn yet, and tells the player which.
void AutoEquip(GearSlot slot);

}  // namespace ember
