#include "game/core/util/calculators.h"

#include <numeric>

#include "base/numbers.h"
#include "base/random.h"

namespace ember {
namespace {

int DrawBelowTotal(const std::vector<int>& weights) {
    return Random::Shared().Integer(0, Saturate(std::accumulate(weights.begin(), weights.end(), 0.0)));
}

}  // namespace

bool RateCalculator::Roll(int chance, int out_of) {
    RateCalculator calculator;
    calculator.Set({Saturate(static_cast<double>(out_of) - chance), chance});
    return calculator.Get() == chance;
}

int RateCalculator::Get() const {
    int64_t draw = DrawBelowTotal(weights_);
    for (const int weight : weights_) {
        if (draw < weight) return weight;
        draw -= weight;
    }
    return 0;
}

int WeightCalculator::Get() const {
    auto draw = static_cast<float>(DrawBelowTotal(weights_));
    for (const int weight : weights_) {
        draw -= static_cast<float>(weight);
        if (draw <= 0) return weight;
    }
    return 0;
}

}  // namespace ember
