/*
 * Shortens an amount by the largest power of a thousand that it reaches.
 */
#include "game/core/util/coin_converter.h"

#include <cmath>
#include <iterator>

#include "base/format.h"

namespace ember::CoinConverter {

std::string Convert(double value) {
    // Literals, because pow() is not exact for all of them.
    static constexpr double kUnits[] = {1e3,  1e6,  1e9,  1e12, 1e15, 1e18, 1e21, 1e24, 1e27, 1e30, 1e33,
                                        1e36, 1e39, 1e42, 1e45, 1e48, 1e51, 1e54, 1e57, 1e60, 1e63};
    // Zero gives minus infinity and a negative value NaN; both fail every comparison below and are
    // written plainly.
    const double exponent = std::log10(value);
    for (int unit = std::ssize(kUnits); unit >= 1; --unit) {
        // 1234567 has exponent 6.09, so unit 2 gives "1.23b".
        if (exponent >= 3 * unit)
            return ToText(value / kUnits[unit - 1], "N") + static_cast<char>('a' + unit - 1);
    }
    return ToText(value, "0.##");
}

}  // namespace ember::CoinConverter
