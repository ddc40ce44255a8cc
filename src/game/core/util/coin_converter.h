#pragma once

#include <string>

namespace ember::CoinConverter {

// A large amount in short form: "12.5", "1.23a" for thousands, "2.50b" for millions, up to u for 10^63. The
// unit is chosen before rounding, so 999999 reads "1,000.00a"; negative amounts have none.
std::string Convert(double value);

}  // namespace ember::CoinConverter
