/*
 * Reads and writes both kinds of range as text. One template parses them, told apart by the number
 * pattern and the names for its error message.
 */
#include "game/core/util/ranges.h"

#include <regex>

#include "base/format.h"
#include "base/numbers.h"

namespace ember {
namespace {

template <class Range, class Number>
Range ParseRange(std::string_view raw, const char* number_pattern, const char* range_name,
                 const char* number_name) {
    // Neither caller's pattern takes a sign or a space, so "(-1,2)" and "(1, 2)" both throw.
    const std::regex pattern(Format(R"(\(({0}),({0})\))", number_pattern));
    std::cmatch bounds;
    if (!std::regex_search(raw.data(), raw.data() + raw.size(), bounds, pattern)) {
        throw std::invalid_argument(
            Format("Can't to parse \"{0}\" to {1} format. It must have next format: ({2},{2})", raw,
                   range_name, number_name));
    }
    return {Parse<Number>(bounds.str(1)), Parse<Number>(bounds.str(2))};
}

}  // namespace

IntRange IntRange::Parse(std::string_view raw) {
    return ParseRange<IntRange, int>(raw, R"(\d+)", "IntRange", "int");
}

int IntRange::Lerp(float t) const {
    // FloatRange::Lerp clamps t to 0..1. Halfway through (1,4) is 2.5, which gives 2.
    return Saturate(RoundHalfToEven(FloatRange(static_cast<float>(min), static_cast<float>(max)).Lerp(t)));
}

std::string IntRange::ToString() const {
    return Format("({0},{1})", min, max);
}

FloatRange FloatRange::Parse(std::string_view raw) {
    // Takes "2", "2.5" and ".5", but not "2.", since a digit must come last.
    return ParseRange<FloatRange, float>(raw, R"(\d*\.?\d+)", "FloatRange", "float");
}

std::string FloatRange::ToString() const {
    return Format("({0},{1})", min, max);
}

}  // namespace ember
