// Weighted picks. Both give the chosen weight itself, not its position, and 0 when they pick nothing.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace ember {

// The position of a weighted pick: a draw in [0, total) goes to the first weight that it is below, after the
// weights before it were taken off. Nothing when no weight is positive; what then is each caller's choice.
std::optional<size_t> PickByWeight(std::span<const int> weights);

class RateCalculator {
public:
    // Rolls `chance` against `out_of` - `chance`. Chances in ten-thousandths are rolled out of 10001.
    static bool Roll(int chance, int out_of = 10001);

    void Set(std::vector<int> weights) { weights_ = std::move(weights); }
    int Get() const;

private:
    std::vector<int> weights_;
};

// The first weight wins one draw more than its share, and the last one fewer. The balance counts on it.
class WeightCalculator {
public:
    void Set(std::vector<int> weights) { weights_ = std::move(weights); }
    int Get() const;

private:
    std::vector<int> weights_;
};

}  // namespace ember
