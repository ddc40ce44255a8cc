#pragma once

#include "game/core/content.h"
#include "game/core/content_animator.h"
#include "game/hud/widgets/hud_widget.h"
#include "game/ui/widgets/trailing_bar.h"

namespace ember {

class Monster;

// The stage boss's health, and the clock that loses the fight when it runs out. Both belong to one boss.
class BossGaugeIndicator final : public HudWidget {
public:
    // Starts afresh for the boss on the field. Nothing happens when that is dead already.
    void Show();

private:
    Routine RunTimer();
    Routine Hide();

    Field<TrailingBar> bar{this, "bar"};
    Field<Slider> slr_time{this, "slr_time"};
    Field<ContentAnimator> animator{this, ""};
    Lease<Monster> boss_;
};

}  // namespace ember
