// Declares a 32-bit enumeration together with its EnumNames (see enum_names.h), so that the members are
// listed only once. A member's value is a decimal number or, when left out, one more than the last.
//
//     EMBER_NAMED_ENUM(Hand, left = 1, right = 2)
//     for (const auto& [hand, name] : EnumNames(Hand{})) ...
#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include "base/enum_names.h"

namespace ember::detail {

// The names point into `members`.
std::vector<EnumName<std::int32_t>> ParseEnumMembers(std::string_view members);

template <class Enum>
std::vector<EnumName<Enum>> ParseEnumNames(std::string_view members) {
    std::vector<EnumName<Enum>> names;
    for (const auto& [value, name] : ParseEnumMembers(members)) names.push_back({Enum{value}, name});
    return names;
}

}  // namespace ember::detail

// EnumNames is a template so that only the files that call it pay for it.
#define EMBER_NAMED_ENUM(Enum, ...)                                                    \
    enum class Enum : std::int32_t { __VA_ARGS__ };                                    \
    template <std::same_as<Enum> Same>                                                 \
    std::span<const ::ember::EnumName<Same>> EnumNames(Same) {                         \
        static const auto names = ::ember::detail::ParseEnumNames<Same>(#__VA_ARGS__); \
        return names;                                                                  \
    }
