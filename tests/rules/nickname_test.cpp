#include "rules/nickname.h"

#include <gtest/gtest.h>

namespace ember {
namespace {

// The rule that both the game and the service apply, at the edges of each range it allows.
TEST(Nickname, TakesTwoToTenOfTheAllowedCharactersOnly) {
    const std::pair<const char*, bool> cases[] = {
        {"ab", true},
        {"a", false},
        {"", false},
        {"abcdefghij", true},
        {"abcdefghijk", false},
        {"가나다라마바사아자차", true},
        {"가나다라마바사아자차카", false},
        {"가힣", true},             // U+AC00 and U+D7A3, the first and last syllable
        {"가\xED\x9E\xA4", false},  // U+D7A4, just past the last syllable
        {"ㄱㄴ", false},            // Hangul letters outside a syllable block
        {"ぁヿ", true},             // U+3041 and U+30FF
        {"ｦﾟ", true},               // U+FF66 and U+FF9F, half-width Katakana
        {"ｦ｡", false},              // U+FF61 lies just before the half-width range
        {"一鿿", true},             // U+4E00 and U+9FFF
        {"㐀䶿", true},             // extension A
        {"豈﫿", true},           // compatibility ideographs
        {"a b", false},
        {"a_b", false},
        {"a-b", false},
        {"Ａb", false},                // full-width Latin
        {"a\xF0\x9F\x98\x80", false},  // a character outside the basic plane
        {"ab\xFF", false},             // a broken byte sequence
    };
    for (const auto& [name, well_formed] : cases) EXPECT_EQ(IsWellFormedNickname(name), well_formed) << name;
}

}  // namespace
}  // namespace ember
