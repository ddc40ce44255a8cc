#pragma once

#include "game/core/state_machine.h"

namespace ember {

// Checks the app's version, asks for consent, signs the player in and makes sure that they have a nickname.
class LoginState final : public State {
    Routine OnEnter() override;
};

}  // namespace ember
