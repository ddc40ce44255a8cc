#include "game/core/util/utility.h"

#include <gmock/gmock.h>

#include "game/core/game_container.h"
#include "game/core/util/calculators.h"
#include "game/core/util/coin_converter.h"
#include "game/core/util/ranges.h"
#include "game/items/chance.h"

namespace ember {
namespace {

TEST(CoinConverter, PicksTheUnitBeforeRounding) {
    const std::pair<double, const char*> cases[] = {{0, "0"},
                                                    {0.125, "0.13"},
                                                    {999.996, "1000"},
                                                    {1000, "1.00a"},
                                                    {2675, "2.68a"},
                                                    {1e6, "1.00b"},
                                                    {999999, "1,000.00a"},
                                                    {1.5e63, "1.50u"},
                                                    {1e66, "1,000.00u"},
                                                    {-1234567.5, "-1234567.5"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(CoinConverter::Convert(value), text);
}

TEST(Calculators, ReturnTheWeightWithTheirOwnBias) {
    WeightCalculator biased;
    biased.Set({3, 1});
    int wins = 0;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(biased.Get(), 3);
        EXPECT_FALSE(RateCalculator::Roll(0));
        EXPECT_TRUE(RateCalculator::Roll(20000));
        wins += RateCalculator::Roll(2500);
    }
    EXPECT_NEAR(wins, 500, 100);
}

TEST(Calculators, UpgradeTriesLoseTheBoundaryDrawAndAreSureFromTenThousand) {
    int wins_of_two = 0;
    int wins_of_half = 0;
    for (int i = 0; i < 20000; ++i) {
        EXPECT_FALSE(RollTry(0));
        EXPECT_FALSE(RollTry(1));
        EXPECT_TRUE(RollTry(10000));
        EXPECT_TRUE(RollTry(10001));
        wins_of_two += RollTry(2);
        wins_of_half += RollTry(5000);
    }
    EXPECT_LE(wins_of_two, 12);
    EXPECT_NEAR(wins_of_half, 10000, 400);
}

TEST(Calculators, PickPositionsByWeightAndNothingWithoutWeight) {
    std::array<int, 3> counts{};
    for (int i = 0; i < 3000; ++i) {
        const std::optional<size_t> pick = PickByWeight(std::vector<int>{0, 1, 2});
        ASSERT_TRUE(pick.has_value());
        ++counts.at(*pick);
    }
    EXPECT_EQ(counts[0], 0);
    EXPECT_NEAR(counts[2], 2000, 150);
    EXPECT_FALSE(PickByWeight(std::vector<int>{0, 0}).has_value());
    EXPECT_FALSE(PickByWeight(std::vector<int>{}).has_value());
}

TEST(Ranges, ParseAnywhereAndEndAtTheLargestInteger) {
    EXPECT_EQ(IntRange::Parse("range (7,3) end").Lerp(0.25f), 6);
    EXPECT_EQ(IntRange(0, 5).Lerp(0.5f), 2);
    EXPECT_EQ(FloatRange::Parse("(.5,1)").ToString(), "(0.5,1)");
    EXPECT_THROW(IntRange::Parse("(-1,5)"), std::invalid_argument);
    EXPECT_EQ(std::ranges::distance(IntRange(INT32_MAX, INT32_MAX - 1).Values()), 2);
}

TEST(Utility, ChecksumsNamesAndColours) {
    EXPECT_EQ(Utility::CheckSum("abc"), 49202);
    EXPECT_EQ(Utility::CheckSum("가나"), -313547469);
    EXPECT_EQ(Utility::NameFormat("HugeBossPage", "", "Page"), "Huge Boss");
    EXPECT_EQ(Utility::ColorToHex(Utility::HexToColor("0xFF800080")), "FF800080");
    EXPECT_THAT(Utility::Unsort<int>({1, 2}), testing::ElementsAre(2, 1));
}

TEST(GameContainer, KeepsOneInstanceForEachTypeAndName) {
    GameContainer container;
    EXPECT_FALSE(container.Find<int>());
    container.Resolve<int>() = 1;
    container.Resolve<int>("") = 2;
    container.Register(std::make_shared<int>(3), "named");
    EXPECT_EQ(container.Resolve<int>(), 1);
}

}  // namespace
}  // namespace ember
