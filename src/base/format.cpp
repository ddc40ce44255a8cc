/*
 * Fills {index:style} placeholders in a pattern and writes numbers in the style given. FormatList
 * picks the argument and passes its style to ToText, which returns strings as they are and turns
 * real numbers, and integers with most styles, into a Decimal for Styled. From there Draw writes
 * the digits as a Picture asks. Rounding is thus done on decimal digits, after a real number has
 * been brought to 15 or 7 significant ones.
 */
#include "base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/numbers.h"

namespace ember {
namespace {

// A number as decimal digits, 0.d1d2d3... x 10^point, so that rounding works on what a reader would see.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    // Positions outside the stored digits read as zero, which supplies the padding on both sides.
    char At(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    void Round(int decimals) {
        const int kept = point + decimals;
        const bool up = At(kept) >= '5';
        digits.resize(std::clamp<size_t>(std::max(kept, 0), 0, digits.size()));
        if (!up) return;
        while (!digits.empty() && digits.back() == '9') digits.pop_back();
        // All the digits kept were nines, or none were kept. For 9.96 to one decimal, 996 is cut
        // to 99, the nines go, and the carry leaves 1 with the point moved from 1 to 2, which is
        // 10.
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }
};

struct Picture {
    int whole_digits = 1;
    int fixed_decimals = 0;
    int decimals = 0;
    bool grouped = false;
};

Decimal ToDecimal(int64_t number) {
    std::string digits = std::to_string(number);
    // The sign is cut from the text rather than by negating, which would overflow for the lowest
    // int64_t.
    if (number < 0) digits.erase(0, 1);
    const int point = static_cast<int>(digits.size());
    return {number < 0, std::move(digits), point};
}

Decimal ToDecimal(double number, int precision) {
    // 1234.5 with 15 digits is written as 1.23450000000000e+03, giving the digits 12345 and point
    // 4. The precision must be at least 2, or the text has no decimal point to skip.
    const std::string text = fmt::format("{:.{}e}", std::fabs(number), precision - 1);
    const size_t exponent = text.find('e');
    Decimal decimal{std::signbit(number), text[0] + text.substr(2, exponent - 2),
                    Parse<int>(text.substr(exponent + 1)) + 1};
    decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
    return decimal;
}

std::string Draw(Decimal number, const Picture& picture) {
    number.Round(picture.decimals);
    const bool zero = number.digits.find_first_not_of('0') == std::string::npos;
    std::string text = number.negative ? "-" : "";
    // `left` counts the whole digits still to write, this one included, so a comma follows when a
    // multiple of three remains: 1234567 becomes 1,234,567. Zero has no whole digits of its own,
    // only those the picture demands.
    for (int left = std::max(zero ? 0 : number.point, picture.whole_digits); left > 0; --left) {
        text += number.At(number.point - left);
        if (picture.grouped && left > 1 && left % 3 == 1) text += ',';
    }
    // Zeros at the end are dropped down to the fixed count: 1.5 drawn with 0.0## stays 1.5, and 2
    // becomes 2.0.
    int decimals = picture.decimals;
    while (decimals > picture.fixed_decimals && number.At(number.point + decimals - 1) == '0') --decimals;
    if (decimals > 0) text += '.';
    for (int place = 0; place < decimals; ++place) text += number.At(number.point + place);
    return text;
}

std::string General(const Decimal& number, int precision) {
    const int exponent = number.point - 1;
    // The 4 extra decimals keep every digit of the smallest number written plainly. Others get an
    // exponent: with 7 digits, 123456789 becomes 1.234568E+08.
    if (exponent < precision && exponent >= -4) return Draw(number, {.decimals = precision + 4});
    return Draw({number.negative, number.digits, 1}, {.decimals = precision}) +
           fmt::format("E{:+03}", exponent);
}

Picture ReadPicture(std::string_view style) {
    const size_t dot = std::min(style.find('.'), style.size());
    const std::string_view whole = style.substr(0, dot);
    const std::string_view fraction = style.substr(std::min(dot + 1, style.size()));
    // The picture #,##0.0# asks for at least 1 whole digit, 1 to 2 decimals and grouping.
    return {.whole_digits = static_cast<int>(std::ranges::count(whole, '0')),
            .fixed_decimals = static_cast<int>(std::ranges::count(fraction, '0')),
            .decimals = static_cast<int>(fraction.size()),
            .grouped = whole.find(',') != std::string_view::npos};
}

std::string Styled(const Decimal& number, int precision, std::string_view style) {
    if (style.empty()) return General(number, precision);
    if (style.find_first_not_of("0#,.") == std::string_view::npos) return Draw(number, ReadPicture(style));
    const int count = std::clamp(TryParse<int>(style.substr(1)).value_or(2), 0, 99);
    switch (style[0]) {
        case 'N':
        case 'n':
            return Draw(number, {1, count, count, true});
        case 'F':
        case 'f':
            return Draw(number, {1, count, count, false});
        case 'D':
        case 'd':
            // D5 pads 42 to 00042; D alone must not take the 2 that N and F default to.
            return Draw(number, {.whole_digits = style.size() > 1 ? std::max(count, 1) : 1});
        default:
            return General(number, precision);
    }
}

std::string RealText(double number, int precision, std::string_view style) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    return Styled(ToDecimal(number, precision), precision, style);
}

}  // namespace

std::string ToText(const FormatArgument& argument, std::string_view style) {
    if (const auto* text = std::get_if<std::string>(&argument.value)) return *text;
    if (const auto* real = std::get_if<double>(&argument.value)) return RealText(*real, 15, style);
    if (const auto* single = std::get_if<float>(&argument.value)) return RealText(*single, 7, style);
    const int64_t integer = std::get<int64_t>(argument.value);
    if (style.starts_with('X')) {
        return fmt::format("{:0{}X}", integer, std::clamp(TryParse<int>(style.substr(1)).value_or(1), 1, 99));
    }
    // An int64_t has at most 19 digits, so the general style does not turn to an exponent.
    return style.empty() ? std::to_string(integer) : Styled(ToDecimal(integer), 19, style);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        size_t used = pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1;
        std::string piece(1, pattern[0]);
        // Without a closing brace or a valid index, only the opening brace is copied and scanning
        // goes on at the next character, so {7} with one argument comes out unchanged.
        const size_t end = used == 1 && pattern[0] == '{' ? pattern.find('}') : std::string_view::npos;
        if (end != std::string_view::npos) {
            const std::string_view inside = pattern.substr(1, end - 1);
            const size_t colon = inside.find(':');
            const int index = TryParse<int>(inside.substr(0, colon)).value_or(-1);
            if (index >= 0 && index < std::ssize(arguments)) {
                piece =
                    ToText(arguments.begin()[index], colon == inside.npos ? "" : inside.substr(colon + 1));
                used = end + 1;
            }
        }
        text += piece;
        pattern.remove_prefix(used);
    }
    return text;
}

}  // namespace ember
