#include "game/social/chat/chat_tag.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "tests/game/social/chat/chat_tag_check.h"

namespace ember {
namespace {

TEST(ChatTag, IsWrittenAsTheReceiversReadIt) {
    const ChatSenderTag tag{
        .costume = 3, .rank = 152, .time = "PM 09:05", .tier = 4, .country = CountryID{17}};
    EXPECT_EQ(tag.Write() + "hi", "3,152,,PM 09:05,4,17#hi");
    EXPECT_EQ(ChatSenderTag{}.Write(), "0,0,,,0,0#");

    EXPECT_EQ(ChatTime(ToTicks({.year = 2030, .hour = 21, .minute = 5})), "PM 09:05");
    EXPECT_EQ(ChatTime(ToTicks({.year = 2030, .hour = 0, .minute = 30})), "AM 12:30");
    EXPECT_EQ(ChatTime(ToTicks({.year = 2030, .hour = 12})), "PM 12:00");
}

TEST(ChatTag, ReadsWhatAnyClientSends) {
    struct Case {
        std::string_view message;
        int costume;
        int rank;
        std::optional<std::string> time;
        std::optional<int> tier;
        int country;
        std::string_view text;
    };
    const Case cases[] = {
        {"3,152,,PM 09:05,4,17#hi", 3, 152, "PM 09:05", 4, 17, "hi"},
        // Optional from the end: no time, no tier, no country.
        {"3,0,#hi", 3, 0, std::nullopt, std::nullopt, 0, "hi"},
        {"3,9,,AM 01:00#hi", 3, 9, "AM 01:00", std::nullopt, 0, "hi"},
        {"3,9,,AM 01:00,2#hi", 3, 9, "AM 01:00", 2, 0, "hi"},
        // Fields after the sixth are not read, and empty fields count.
        {"1,2,,,5,6,7,8#x", 1, 2, "", 5, 6, "x"},
        // Unreadable fields keep their defaults rather than losing the message.
        {"cat,-4,,t,ier,zz#x", 0, 0, "t", std::nullopt, 0, "x"},
        {"7#x", 7, 0, std::nullopt, std::nullopt, 0, "x"},
        {"99999999999,1#x", 0, 1, std::nullopt, std::nullopt, 0, "x"},
        // Every occurrence of the tag and its mark goes, not only the first.
        {"1,2#a1,2#b1,2#", 1, 2, std::nullopt, std::nullopt, 0, "ab"},
        {"#a#b", 0, 0, std::nullopt, std::nullopt, 0, "ab"},
        // A forged time may not take the line.
        {"1,2,,<b>very long forged time</b>,3,4#x", 1, 2, "<b>very long", 3, 4, "x"},
        // Markup is text like any other.
        {"1,2,,,3,4#<color=red>{0}</color>", 1, 2, "", 3, 4, "<color=red>{0}</color>"},
    };
    for (const Case& c : cases) {
        const ReadChat read = ReadChatMessage(c.message);
        ASSERT_TRUE(read.tag) << c.message;
        EXPECT_EQ(read.tag->costume, c.costume) << c.message;
        EXPECT_EQ(read.tag->rank, c.rank) << c.message;
        EXPECT_EQ(read.tag->time, c.time) << c.message;
        EXPECT_EQ(read.tag->tier, c.tier) << c.message;
        EXPECT_EQ(static_cast<int>(read.tag->country), c.country) << c.message;
        EXPECT_EQ(read.text, c.text) << c.message;
    }

    // The notice of a chat ban has no tag, and is shown whole.
    const ReadChat notice = ReadChatMessage("You are banned from chat.");
    EXPECT_FALSE(notice.tag);
    EXPECT_EQ(notice.text, "You are banned from chat.");
}

TEST(ChatTag, ShowsMissingValuesPlainly) {
    EXPECT_EQ(RankText(0), "-");
    EXPECT_EQ(RankText(152), "152");
}

TEST(ChatTag, TheBarCutsAtThirtyUnitsWithoutHalvingACharacter) {
    // "ab : " is five units.
    EXPECT_EQ(ChatLine("ab", std::string(25, 'x')), "ab : " + std::string(25, 'x'));
    EXPECT_EQ(ChatLine("ab", std::string(26, 'x')), "ab : " + std::string(25, 'x') + "...");
    // Hangul counts one unit a syllable, a face two: the one that would straddle the cut is left out.
    EXPECT_EQ(ChatLine("ab", std::string(24, 'x') + "한"), "ab : " + std::string(24, 'x') + "한");
    EXPECT_EQ(ChatLine("ab", std::string(24, 'x') + "😀y"), "ab : " + std::string(24, 'x') + "...");
}

TEST(ChatTag, KeptFuzzCasesReadSoundly) {
    const auto files = ListFiles(BuiltContentFolder().parent_path() / "chat_tag_cases");
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) EXPECT_EQ(CheckChatText(*ReadFile(file)), "") << file;
}

}  // namespace
}  // namespace ember
