#pragma once

#include "game/core/view.h"

namespace ember {

// The HUD's quest button.
class QuestIndicator final : public GameComponent {
public:
    // Asks the buttons on screen to look for something to collect.
    static inline Signal<> refresh_red_dot;
    // Once on, the dot stays on until the quest page has been closed.
    static inline bool enable_red_dot = false;
};

}  // namespace ember
