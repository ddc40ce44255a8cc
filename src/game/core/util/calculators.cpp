/*
 * Draws a number below the sum of the weights, then takes the weights off it in order until one
 * covers what is left.
 */
#include "game/core/util/calculators.h"

#include <numeric>

#include "base/numbers.h"
#include "base/random.h"

namespace ember {
namespace {

int DrawBelowTotal(std::span<const int> weights) {
    // Summed as double, so a large total saturates instead of overflowing.
    return Random::Shared().Integer(0, Saturate(std::accumulate(weights.begin(), weights.end(), 0.0)));
}

}  // namespace

bool RateCalculator::Roll(int chance, int out_of) {
    RateCalculator calculator;
    // A chance of 2500 gives the weights 7501 and 2500: draws 0 to 7500 lose, 7501 to 10000 win.
    calculator.Set({Saturate(static_cast<double>(out_of) - chance), chance});
    return calculator.Get() == chance;
}

std::optional<size_t> PickByWeight(std::span<const int> weights) {
    int64_t draw = DrawBelowTotal(weights);
    for (size_t i = 0; i < weights.size(); ++i) {
        if (draw < weights[i]) return i;
        draw -= weights[i];
    }
    return std::nullopt;
}

int RateCalculator::Get() const {
    const std::optional<size_t> pick = PickByWeight(weights_);
    return pick ? weights_[*pick] : 0;
}

int WeightCalculator::Get() const {
    auto draw = static_cast<float>(DrawBelowTotal(weights_));
    for (const int weight : weights_) {
        draw -= static_cast<float>(weight);
        // With weights 2 and 3, draws 0 to 2 give the first, 3 and 4 the second.
        if (draw <= 0) return weight;
    }
    return 0;
}

}  // namespace ember
