/*
 * Checks how ranking rows from the service are read into items, put in order and turned into text
 * and flags. The first tests call the readers and the sort directly on hand-made data; the later
 * ones run on the player fixture, where phrases and sprites are looked up. Input that cannot be
 * read has to end in a default and leave the fields beside it intact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/format.h"
#include "engine/render/sprite.h"
#include "game/core/localization_assistant.h"
#include "game/core/util/coin_converter.h"
#include "game/social/entry.h"
#include "game/social/rankings/ranking_board.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

// One extra text with the fields it must yield, in the order they stand in it.
struct ExtraCase {
    const char* extra;
    int costume_id;
    int level;
    const char* guild;
    int tier;
    int country;
};

// Whatever the service holds beside a score, each part is read on its own and an unreadable one is 0.
TEST(RankingExtraTest, ReadsEveryPartThatCanBeRead) {
    // A number counts only when its whole field is a plain integer that fits: 99999999999 is too
    // large, and 3.5, 1e2, +1 and a 5 with a space before it give 0 as well, while -3 is kept. The
    // guild is taken as text, and fields past the fifth are ignored.
    const ExtraCase cases[] = {
        {"12,150,0,3,1", 12, 150, "0", 3, 1},
        {"12,150,0", 12, 150, "0", 0, 0},
        {"", 0, 0, "", 0, 0},
        {",,,,", 0, 0, "", 0, 0},
        {"x,7,,9", 0, 7, "", 9, 0},
        {"1,2,g,4,5,6,7", 1, 2, "g", 4, 5},
        {"99999999999,-3,0,3.5,1e2", 0, -3, "0", 0, 0},
        {" 5,6 ,0,+1,999", 0, 0, "0", 0, 999},
        {"<b>1</b>,{0},{1}", 0, 0, "{1}", 0, 0},
    };
    for (const ExtraCase& c : cases) {
        RankingItem item;
        // Starts from values that no case expects, so a field the reader leaves untouched shows
        // up: for "12,150,0" the tier must become 0, not stay 8.
        item.tier = 8;
        item.country = CountryID{21};
        ReadRankingExtra(c.extra, item);
        EXPECT_EQ(item.costume_id, c.costume_id) << c.extra;
        EXPECT_EQ(item.level, c.level) << c.extra;
        EXPECT_EQ(item.guild, c.guild) << c.extra;
        EXPECT_EQ(item.tier, c.tier) << c.extra;
        EXPECT_EQ(item.country, CountryID{c.country}) << c.extra;
    }
}

TEST(RankingExtraTest, ARowKeepsItsNicknameAsWrittenAndSkipsWhatItCannotRead) {
    // rank holds text and extra a list of numbers, so both fall back to 0 while the score and
    // nickname beside them are still read.
    const Row row(TypedColumn::Members{{"rank", TypedColumn("not a rank")},
                                       {"score", TypedColumn(41.5)},
                                       {"nickname", TypedColumn("<color=red>{0}</color>")},
                                       {"extra", TypedColumn(std::vector<int>{1, 2})}});
    const RankingItem item = ReadRankingRow(row);
    EXPECT_EQ(item.ranking, 0);
    EXPECT_EQ(item.score, 41.5);
    EXPECT_EQ(item.nickname, "<color=red>{0}</color>");
    EXPECT_EQ(item.costume_id, 0);

    const RankingItem empty = ReadRankingRow(Row{});
    EXPECT_EQ(empty.ranking, 0);
    EXPECT_EQ(empty.nickname, "");
}

TEST(RankingExtraTest, EqualRanksKeepTheServicesOrder) {
    std::vector<RankingItem> items(4);
    // Rank 3 comes twice, as c1 and then c2; a sort that is not stable could swap them.
    const int ranks[] = {3, 1, 3, 2};
    const char* names[] = {"c1", "a", "c2", "b"};
    for (int i = 0; i < 4; ++i) items[i] = {.ranking = ranks[i], .nickname = names[i]};
    SortByRank(items);
    std::vector<std::string> order;
    for (const RankingItem& item : items) order.push_back(item.nickname);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c1", "c2"}));
}

class RankingScoreTest : public PlayerTest {};

TEST_F(RankingScoreTest, AKnownCountryHasItsFlagAndAnUnknownOneNone) {
    ASSERT_NE(CountryFlag(CountryID{1}), nullptr);
    EXPECT_EQ(CountryFlag(CountryID{1})->name, "flag/gh");
    EXPECT_EQ(CountryFlag(CountryID{}), nullptr);
    EXPECT_EQ(CountryFlag(CountryID{4321}), nullptr);
    EXPECT_EQ(CountryName(CountryID{4321}), "4321") << "and no complaint of a missing phrase";
}

TEST_F(RankingScoreTest, EachRankingShowsItsScoreItsOwnWay) {
    EXPECT_EQ(RankingScoreText(RankingCategory::level, 1200), "Lv.1200");
    EXPECT_EQ(RankingScoreText(RankingCategory::account, 2.5), "Lv.2.5");
    EXPECT_EQ(RankingScoreText(RankingCategory::brother, 37), Phrase("ui/DG_wp/battle/kill", "37"));
    EXPECT_EQ(RankingScoreText(RankingCategory::power, 1500), CoinConverter::Convert(1500));

    // A stage within a chapter names the world, the chapter and the stage in it, not the count of all stages.
    const int stage = 25;
    // Makes sure the case can tell the two numbers apart: if the number within the chapter were 25
    // as well, the check below would also pass on the overall count.
    ASSERT_LT(CurrentUser::GetStageNumber(stage), stage);
    const std::string text = RankingScoreText(RankingCategory::stage, stage);
    EXPECT_NE(text.find(Phrase("stage/num_stage", CurrentUser::GetStageNumber(stage))), std::string::npos)
        << text;
    EXPECT_NE(text.find(Phrase(Format("chapter/{0}/name", CurrentUser::GetChapter(stage)))),
              std::string::npos);
}

TEST_F(RankingScoreTest, AScoreThatNamesNoStageShowsAsANumber) {
    // Ten million is written out in digits, not as 1e+07, and a score that is not finite becomes
    // 0.
    EXPECT_EQ(RankingScoreText(RankingCategory::stage, 1e7), "10000000");
    EXPECT_EQ(RankingScoreText(RankingCategory::stage, -4), "-4");
    EXPECT_EQ(RankingScoreText(RankingCategory::stage, std::nan("")), "0");
    EXPECT_EQ(RankingScoreText(RankingCategory::level, std::numeric_limits<double>::infinity()), "Lv.0");
}

}  // namespace
}  // namespace ember
