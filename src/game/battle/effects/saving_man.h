#pragma once

#include "game/battle/effects/strike_effect.h"

namespace ember {

// A little creature that a kill sets free. It cheers and runs off to the left.
class SavingMan final : public StrikeEffect {
public:
    static void Show(Vec2 point);

private:
    Routine Logic() override;
};

}  // namespace ember
