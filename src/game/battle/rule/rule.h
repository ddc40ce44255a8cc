#pragma once

#include "game/core/view.h"

namespace ember {

// The rule of a level: it sets the field up and runs the fight.
class IRule : public GameComponent {
public:
    // Marks the session as playing and starts it; ends a frame later.
    virtual Routine Run() = 0;
};

}  // namespace ember
