#pragma once

#include "game/hud/widgets/hud_widget.h"

namespace ember {

// The HUD's button that is shown while offline time waits to be paid. The time grows with the changes that
// pay it (a special mode's result, say), and the button follows the player while it is shown.
class OfflineEarningIndicator final : public HudWidget {
    void OnEnable() override;
    void OpenEarnings();
    void Redraw();

    Field<Button> btn_earning{this, "btn_earning"};
};

}  // namespace ember
