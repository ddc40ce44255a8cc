// What the other features ask of the main screen.
#pragma once

#include "engine/routine/routine.h"

namespace ember {

// Opens the HUD and the tab bar, and waits until they are open. One that cannot be made is logged and passed
// over.
Routine OpenMainScreen();

}  // namespace ember
