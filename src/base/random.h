#pragma once

#include <cstdint>
#include <random>

namespace ember {

// A uniform random source that gives the same numbers for the same seed with every standard library.
class Random {
public:
    explicit Random(uint64_t seed = 0) : generator_(seed) {}

    // The source of all chance in the game. The main functions seed it, so that a playtest repeats exactly.
    // Looks and sounds that only exist when drawn or heard must use a source of their own.
    static Random& Shared() {
        static Random shared;
        return shared;
    }

    uint64_t Next() { return generator_(); }

    // In [min, max); `min` when that is empty.
    int Integer(int min, int max) {
        if (max <= min) return min;
        return static_cast<int>(min +
                                static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
    }

    double Real(double min = 0, double max = 1) {
        return min + (max - min) * (static_cast<double>(Next() >> 11) * 0x1p-53);
    }

private:
    std::mt19937_64 generator_;
};

}  // namespace ember
