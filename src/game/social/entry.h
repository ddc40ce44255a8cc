// What the account, settings, ranking and chat pages offer the rest of the game.
#pragma once

#include "engine/routine/routine.h"

namespace ember {

// The notice that the server is off. Its only way on is to quit.
void OpenServerStatePage();
// Asks the player to rate the game, and ends when the question has been closed.
Routine AskForReview();

}  // namespace ember
