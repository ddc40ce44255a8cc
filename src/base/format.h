// The one formatter for numbers and phrases. It ignores the locale and never throws.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "base/enum_names.h"

namespace ember {

// A number or text to be formatted. An enumeration member stands for its name.
struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const char* text) : value(std::string(text)) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(NamedEnum auto member) : value(NameOf(member)) {}

    std::variant<int64_t, float, double, std::string> value;
};

// Writes a number in a style. A double has 15 significant digits and a float 7; halves round away from zero.
//   ""               1200, 0.25, 1E+20
//   "N0", "N", "F1"  that many decimals (default 2); N groups thousands: 1,200.50
//   "D3", "X2"       an integer in decimal or hexadecimal, padded with zeros
//   "00", "0.##", "#,##0"   a picture: 0 is a digit that is always shown, # one shown when needed
std::string ToText(const FormatArgument& argument, std::string_view style = {});

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// Fills "{0}" and "{1:N0}" in a pattern; "{{" and "}}" are braces. A placeholder that is malformed or has no
// argument stays as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace ember
