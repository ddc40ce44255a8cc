// The form of a nickname, which the game checks first and the service again.
#pragma once

#include <string_view>

namespace ember {

inline constexpr int kShortestNickname = 2;
inline constexpr int kLongestNickname = 10;

// Of the right length, and only digits, Latin letters, Hangul syllables, kana and CJK ideographs.
bool IsWellFormedNickname(std::string_view nickname);

}  // namespace ember
