#include "platform/service/typed_column.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/numbers.h"

namespace ember::platform {
namespace {

// The shortest text that reads back as the same number.
template <class Real>
std::string Digits(Real number) {
    constexpr Real kLargest = std::numeric_limits<Real>::max();
    if (std::isnan(number) || number == 0) return "0";
    number = std::clamp(number, -kLargest, kLargest);
    // A whole number may be read back as an integer, so it gets no exponent while it could be one.
    const bool is_integer = std::abs(number) < Real(1e18) && number == std::trunc(number);
    if (is_integer) return std::to_string(static_cast<std::int64_t>(number));
    std::array<char, 32> text;
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number).ptr};
}

template <class Number>
Number NumberOf(const Row& row, std::string_view name, Number fallback) {
    const TypedColumn* column = FindColumn(row, name);
    return column ? TryParse<Number>(column->text()).value_or(fallback) : fallback;
}

}  // namespace

TypedColumn::TypedColumn(float number) : kind_(Kind::number), text_(Digits(number)) {}

TypedColumn::TypedColumn(double number) : kind_(Kind::number), text_(Digits(number)) {}

TypedColumn TypedColumn::FromNumberText(std::string digits) {
    TypedColumn column(std::move(digits));
    column.kind_ = Kind::number;
    return column;
}

std::optional<int> TypedColumn::ToInt() const {
    return TryParse<int>(text_);
}

std::optional<std::int64_t> TypedColumn::ToLong() const {
    return TryParse<std::int64_t>(text_);
}

std::optional<double> TypedColumn::ToDouble() const {
    return TryParse<double>(text_);
}

bool TypedColumn::operator==(const TypedColumn&) const = default;

const TypedColumn* FindColumn(const Row& row, std::string_view name) {
    const auto column = row.find(name);
    return column == row.end() ? nullptr : &column->second;
}

std::string TextOf(const Row& row, std::string_view name, std::string_view fallback) {
    const TypedColumn* column = FindColumn(row, name);
    return column ? column->text() : std::string(fallback);
}

int IntOf(const Row& row, std::string_view name, int fallback) {
    return NumberOf(row, name, fallback);
}

std::int64_t LongOf(const Row& row, std::string_view name, std::int64_t fallback) {
    return NumberOf(row, name, fallback);
}

double DoubleOf(const Row& row, std::string_view name, double fallback) {
    return NumberOf(row, name, fallback);
}

}  // namespace ember::platform
