#include "rules/nickname.h"

#include <algorithm>
#include <utility>

#include "base/text.h"

namespace ember {
namespace {

bool IsNicknameCharacter(char32_t c) {
    constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {'0', '9'},       {'A', 'Z'},       {'a', 'z'},       {0xAC00, 0xD7A3}, {0x3040, 0x30FF},
        {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xF900, 0xFAFF}, {0xFF66, 0xFF9F}};
    return std::ranges::any_of(kRanges, [c](auto range) { return c >= range.first && c <= range.second; });
}

}  // namespace

bool IsWellFormedNickname(std::string_view nickname) {
    const std::u32string characters = ToCodePoints(nickname);
    return characters.size() >= kShortestNickname && characters.size() <= kLongestNickname &&
           std::ranges::all_of(characters, IsNicknameCharacter);
}

}  // namespace ember
