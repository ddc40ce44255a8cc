// Turning doubles into integers, and text into numbers, without undefined behaviour or the locale.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace ember {

// Truncates toward zero and stops at the ends of Int's range. Not-a-number gives 0.
template <class Int = int>
Int Saturate(double value) {
    using Limits = std::numeric_limits<Int>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Int>(value);
}

inline double RoundHalfToEven(double value) {
    return std::nearbyint(value);
}

// Reads the whole text, apart from white space around it, as an int, int64_t, float or double. "100.0" and
// "" are not integers; infinity and not-a-number are not numbers.
template <class Number>
std::optional<Number> TryParse(std::string_view text);

// Like TryParse, but throws std::invalid_argument.
template <class Number>
Number Parse(std::string_view text);

}  // namespace ember
