#pragma once

#include "game/core/state_machine.h"

namespace ember {

// The first state: it sets up the services and the platform.
class ProjectSettingState final : public State {
    Routine OnEnter() override;
};

}  // namespace ember
