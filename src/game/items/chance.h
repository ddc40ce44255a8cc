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

}  // namespace ember
