#pragma once

#include "game/gacha/gacha_track.h"
#include "game/ui/controls.h"

namespace ember {

// What the player holds of the three things that pay for a track's draws. Unlike an ItemCounter it changes
// only when told to, so that the result page can keep the old amounts up until its show is over.
class GachaWallet final : public Component {
public:
    void Show(const GachaTrack& track);

private:
    Field<Object> cash_counter{this, "cash_counter"};
    Field<Object> ticket_counter{this, "ticket_counter"};
    Field<Object> goods_counter{this, "goods_counter"};
};

}  // namespace ember
