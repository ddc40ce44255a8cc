#pragma once

#include "game/ui/controls.h"

namespace ember {

// A part of the main screen. It subscribes and brings itself up to date in OnEnable, and listens only while
// it is shown.
class HudWidget : public Component {
protected:
    // An override calls this form too.
    void OnDisable() override { while_shown.Clear(); }

    Subscriptions while_shown;
};

}  // namespace ember
