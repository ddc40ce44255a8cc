/*
 * Makes display names out of identifiers, sums text into a number that depends on its order, and
 * converts colours to and from hex.
 */
#include "game/core/util/utility.h"

#include <stdexcept>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"

namespace ember::Utility {

std::string NameFormat(std::string_view name, std::string_view prefix, std::string_view suffix,
                       bool add_spaces) {
    if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
    if (name.ends_with(suffix)) name.remove_suffix(suffix.size());
    std::string text;
    for (const char letter : name) {
        // Every capital but the first letter gets a space, so "UIPage" becomes "U I Page".
        if (add_spaces && !text.empty() && letter >= 'A' && letter <= 'Z') text += ' ';
        text += letter;
    }
    return text;
}

// Each term multiplies the position by the unit and the one before it, both plus one: "AB" gives
// 66 + 8844 = 8910, "BA" 67 + 8844 = 8911.
double CheckSum(std::string_view text) {
    double sum = 0;
    uint32_t previous = 0;
    uint32_t position = 0;
    for (const uint32_t code : ToUtf16(text)) {
        // Each term wraps at 32 bits and is then read as signed.
        sum += static_cast<int32_t>((previous + 1) * ++position * (code + 1));
        previous = code;
    }
    return sum;
}

Color HexToColor(std::string_view text) {
    if (const auto color = Color::FromHex(ReplaceAll(text, "0x", ""))) return *color;
    throw std::invalid_argument(Format("\"{0}\" is not a colour", text));
}

std::string ColorToHex(Color color) {
    const auto byte = [](float channel) {
        // A channel of 0.5 is 127.5, which rounds to 128 and reads "80".
        return Saturate(RoundHalfToEven(std::clamp(channel, 0.f, 1.f) * 255));
    };
    return Format("{0:X2}{1:X2}{2:X2}{3:X2}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace ember::Utility
