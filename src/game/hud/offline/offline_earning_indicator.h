#pragma once

#include "game/ui/controls.h"

namespace ember {

// The HUD's button that is shown while offline time waits to be paid.
class OfflineEarningIndicator final : public GameComponent {
public:
    // Raise it with the seconds spent in a special mode: they count as time away from the main stage.
    static inline Signal<int> refresh;

private:
    void OnLoad(const TemplateNode& node) override;
    void OnEnable() override { Redraw(); }
    void AddSeconds(int seconds);
    void OpenEarnings();
    void Redraw();

    Field<Button> btn_earning{this, "btn_earning"};
};

}  // namespace ember
