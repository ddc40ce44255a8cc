// Chances in ten-thousandths. A chance c wins c of 10001 draws.
#pragma once

#include "game/core/util/calculators.h"

namespace ember {

constexpr bool IsCertain(int chance) {
    return chance > 9999;
}

// A certain chance wins without a draw.
inline bool RollChance(int chance) {
    return IsCertain(chance) || RateCalculator::Roll(chance);
}

// An upgrade or a mix try, weighed as the tables were tuned: below certainty it wins p - 1 of 10001 draws,
// because the failure's weight comes first and takes the draw on the boundary. From 10000 on, the odds that
// the player is shown as 100%, it wins without a draw.
inline bool RollTry(int chance) {
    if (chance >= 10000) return true;
    if (chance <= 0) return false;
    WeightCalculator calculator;
    calculator.Set({10001 - chance, chance});
    return calculator.Get() == chance;
}

}  // namespace ember
