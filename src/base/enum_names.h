// Names of enumeration members, for the columns, sprites and phrases that are named after them.
//
//     enum class Hand : int32_t { left = 1, right = 2 };
//     std::span<const EnumName<Hand>> EnumNames(Hand);  // Beside the enumeration.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ember {

template <class Enum>
struct EnumName {
    Enum value;
    std::string_view name;
};

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) { EnumNames(value); };

// The member's name, or the number of a value that has no member.
template <NamedEnum Enum>
std::string NameOf(Enum value) {
    for (const auto& entry : EnumNames(value)) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(static_cast<std::underlying_type_t<Enum>>(value));
}

template <NamedEnum Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumNames(Enum{})) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace ember
