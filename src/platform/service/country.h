#pragma once

#include <string_view>

namespace ember::platform {

// The service stores a country as its two-letter ISO code; the game numbers them 1 to 196.

// 0 for an empty or unknown code.
int CountryNumber(std::string_view code);
// Empty for 0 or an unknown number.
std::string_view CountryCode(int number);

}  // namespace ember::platform
