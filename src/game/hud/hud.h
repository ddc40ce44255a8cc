#pragma once

#include "game/ui/controls.h"

namespace ember {

class BossGaugeIndicator;
class NewbieIndicator;

// The page over the main-stage fight. Its widgets look after themselves: see templates/hud/hud.xml.
class Hud final : public Page {
    void PreBind() override;
    void Bind() override;

    Field<BossGaugeIndicator> boss_gauge_indicator{this, "boss_gauge_indicator"};
    Field<NewbieIndicator> newbie_indicator{this, "newbie_indicator"};
};

}  // namespace ember
