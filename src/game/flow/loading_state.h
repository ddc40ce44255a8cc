#pragma once

#include "game/core/state_machine.h"

namespace ember {

// Loads the data tables, waits for the touch on the title, then loads the player and starts what needs them.
class LoadingState final : public State {
    Routine OnEnter() override;
};

// Loads the signed-in player and sets up the services that need one. The tables must be there.
Routine LoadPlayer();

}  // namespace ember
