#pragma once

#include "game/ui/controls.h"
#include "game/ui/unlock_gate.h"

namespace ember {

// The HUD's quest button, with a red dot while something can be collected: it looks again whenever the
// player's quests change. A game that runs past midnight gets its daily reset here, before the page opens.
class QuestIndicator final : public GameComponent {
public:
    // Once on, the dot stays on until the quest page that the button opened has been closed.
    static inline bool enable_red_dot = false;

private:
    void OnEnable() override;
    void OnDisable() override { disposer.Clear(); }
    void RefreshRedDot();

    Field<Button> btn_quest{this, "btn_quest"};
    Field<Object> dot_quest{this, "dot_quest"};
    UnlockGate gate_;
};

}  // namespace ember
