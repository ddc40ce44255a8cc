#pragma once

#include "game/core/state_machine.h"

namespace ember {

// Shows a new player the intro. One who quits before its end sees it again.
class IntroState final : public State {
    Routine OnEnter() override;
};

}  // namespace ember
