// Inclusive ranges, written "(min,max)". The bounds stay in the order given.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ranges>
#include <string>
#include <string_view>

namespace ember {

struct IntRange {
    IntRange(int only = 0) : min(only), max(only) {}
    IntRange(int min, int max) : min(min), max(max) {}
    // Finds the range anywhere in the text. Throws std::invalid_argument.
    static IntRange Parse(std::string_view raw);

    int Min() const { return std::min(min, max); }
    int Max() const { return std::max(min, max); }
    int64_t interval() const { return int64_t{Max()} - Min(); }
    int64_t count() const { return interval() + 1; }
    bool IsInRange(int value) const { return Min() <= value && value <= Max(); }
    // From `min` toward `max`; halves go to even.
    int Lerp(float t) const;
    // Rising. Counted in 64 bits, so that it ends at the largest int too.
    auto Values() const { return std::views::iota(int64_t{Min()}, int64_t{Max()} + 1); }
    std::string ToString() const;

    int min;
    int max;
};

struct FloatRange {
    FloatRange(float only = 0) : min(only), max(only) {}
    FloatRange(float min, float max) : min(min), max(max) {}
    static FloatRange Parse(std::string_view raw);

    float interval() const { return std::abs(max - min); }
    bool IsInRange(float value) const { return std::min(min, max) <= value && value <= std::max(min, max); }
    float Lerp(float t) const { return min + std::clamp(t, 0.f, 1.f) * (max - min); }
    std::string ToString() const;

    float min;
    float max;
};

}  // namespace ember
