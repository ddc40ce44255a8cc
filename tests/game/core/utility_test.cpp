/*
 * Pins down the arithmetic of the game's small helpers: number texts, random draws, chances,
 * ranges, checksums and the instance container. URandom is checked against exact values, because
 * the same seed has to give the same sequence wherever it runs. The calculators take no seed here,
 * so their tests count wins over thousands of rolls and allow a margin wide enough that chance
 * alone hardly ever breaks it.
 */
#include "game/core/util/utility.h"

#include <gmock/gmock.h>

#include "game/core/game_container.h"
#include "game/core/util/calculators.h"
#include "game/core/util/coin_converter.h"
#include "game/core/util/ranges.h"
#include "game/core/util/u_random.h"
#include "game/items/chance.h"

namespace ember {
namespace {

// The unit is chosen from the unrounded value: 999999 is below a million, so it stays with "a" and
// its 999.999 is then rounded to 1,000.00. Past the last unit, "u", the number just grows, and
// negative numbers get neither unit nor grouping.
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

// The expected draws and codes are those worked out by hand from the generator's fixed arithmetic.
TEST(URandom, DrawsWithoutAKeyFollowTheSequenceFromSeedTwelve) {
    URandom random(12, 12);
    // The first draw is 12 x 1664525 + 1013904223 = 1033878523, and divided by 2^32 it gives the
    // value 0.2407.
    const std::pair<int64_t, float> draws[] = {
        {1033878523, 0.24071860f}, {1576304926, 0.36701208f}, {154760677, 0.03603303f}};
    for (const auto& [raw, value] : draws) {
        // A second generator placed at the same point takes the raw draw, so that `random` itself
        // moves only once in each round, with Value.
        EXPECT_EQ(URandom(12, random.last).Seed(), raw);
        EXPECT_FLOAT_EQ(random.Value(), value);
        EXPECT_EQ(random.last, raw);
    }

    URandom fixed = URandom::static_main();
    EXPECT_EQ(fixed.seed(), 12);
    EXPECT_EQ(fixed.last, 12);
    URandom reversed(12);
    // Both generators start at 12 and so see the same values; swapping the bounds must not change
    // what is drawn.
    for (const int expected : {1, 2, 1, 1, 2}) {
        EXPECT_EQ(fixed.Range(1, 3), expected);
        EXPECT_EQ(reversed.Range(3, 1), expected);
    }
}

TEST(URandom, AKeyGivesOneDrawForASeedAndLeavesTheSequence) {
    EXPECT_EQ(URandom::GetCode("abc"), 557691012);
    EXPECT_EQ(URandom::GetCode(""), 1013904223);
    // The code unit 0 multiplies by -1: (1013904223 x -1 x 1664525 + 1013904223) rem 2^32.
    EXPECT_EQ(URandom::GetCode(std::string_view("\0", 1)), -3463594612);

    URandom random(12);
    // Repeating the calls shows that a keyed draw depends on seed and key alone. If it moved
    // `last`, unkeyed draws would shift with the number of keyed ones.
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(random.Seed("abc"), 1286448079);
        EXPECT_FLOAT_EQ(random.Value("abc"), 0.29952455f);
        EXPECT_EQ(random.Range(5, 1, "abc"), random.Range(1, 5, "abc"));
        EXPECT_EQ(random.Range(3, 3, "abc"), 3);
    }
    const URandom child = random.NewRandom("abc");
    EXPECT_EQ(child.seed(), 1286448079);
    EXPECT_EQ(child.last, 1286448079);
    EXPECT_EQ(random.last, 12);
}

TEST(URandom, PicksWalkTheirWeightsInOrder) {
    using Event = URandom::Event<char>;
    // Its next raw draw is 0, and the one of 653637408 is 2^32 - 1, whose value is exactly 1.
    constexpr int64_t kDrawsZero = 634785765;
    constexpr int64_t kDrawsOne = 653637408;
    const std::vector<Event> zero_first = {{'x', 0}, {'y', 1}};
    // A value of exactly 0 already falls to the first event, even one with probability 0; any
    // larger value passes it by.
    EXPECT_EQ(URandom(kDrawsZero).ValueByProbability(zero_first), 'x');
    EXPECT_EQ(URandom(12).ValueByProbability(zero_first), 'y');

    URandom random(12);
    // A lone event is certain whatever its probability, here 0.5. Because no draw is used up, the
    // weighted picks below still get the first two values of the sequence.
    EXPECT_EQ(random.ValueByProbability(std::vector<Event>{{'z', 0.5f}}), 'z');
    EXPECT_EQ(random.ValueByProbability(std::vector<Event>{}), '\0');
    EXPECT_EQ(random.last, 12) << "neither a single event nor none draws";

    // A total of 4 times 0.2407 falls in the first weight, times 0.3670 in the second.
    const std::vector<std::pair<char, int>> weighted = {{'a', 1}, {'b', 3}};
    const auto weight = [](const std::pair<char, int>& entry) { return entry.second; };
    EXPECT_EQ(random.ValueByWeight(weighted, weight).first, 'a');
    EXPECT_EQ(random.ValueByWeight(weighted, weight).first, 'b');
    // An empty function is refused only when there are entries to weigh; with an empty list the
    // default value is returned instead.
    const std::function<int(const std::pair<char, int>&)> missing;
    EXPECT_THROW(random.ValueByWeight(weighted, missing), std::invalid_argument);
    EXPECT_EQ(random.ValueByWeight(std::vector<std::pair<char, int>>{}, missing).first, '\0');

    ASSERT_EQ(URandom(kDrawsOne).Value(), 1);
    EXPECT_EQ(URandom(kDrawsOne).Range(1, 3), 3) << "a value of 1 stays within the bounds";
    // With a value of 1 and two entries, the plain product would be index 2, one past the end, so
    // the last entry must be chosen.
    EXPECT_EQ(URandom(kDrawsOne).ValueRange({}, std::vector<char>{'p', 'q'}), 'q');
    EXPECT_EQ(URandom(12).ValueRange({}, std::vector<char>{}), '\0');

    std::string ran;
    URandom::Case events{{{[&] { ran += 'x'; }, 1}, {[&] { ran += 'y'; }, 1}}};
    URandom(12).InvokeCase(events);
    URandom(kDrawsOne).InvokeCase(events);
    URandom(12).InvokeCase({});
    EXPECT_EQ(ran, "xy");
}

TEST(Calculators, ReturnTheWeightWithTheirOwnBias) {
    WeightCalculator biased;
    biased.Set({3, 1});
    int wins = 0;
    for (int i = 0; i < 2000; ++i) {
        // Get returns the weight itself, not its position, and 1 must not turn up in any of the
        // 2000 draws.
        EXPECT_EQ(biased.Get(), 3);
        EXPECT_FALSE(RateCalculator::Roll(0));
        EXPECT_TRUE(RateCalculator::Roll(20000));
        wins += RateCalculator::Roll(2500);
    }
    // Rates count in ten-thousandths: 2500 is a quarter, or 500 wins in 2000 rolls. The margin of
    // 100 is about five standard deviations.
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
    // A rate of 1 never wins, which leaves a rate of 2 with about one chance in ten thousand: 2
    // wins are expected in 20000 tries and up to 12 are let pass.
    EXPECT_LE(wins_of_two, 12);
    EXPECT_NEAR(wins_of_half, 10000, 400);
}

TEST(Calculators, PickPositionsByWeightAndNothingWithoutWeight) {
    std::array<int, 3> counts{};
    for (int i = 0; i < 3000; ++i) {
        // The pick is a position. Weight 2 out of 3 should take about 2000 of the 3000 picks, and
        // weight 0 none.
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
    // The text around the brackets is ignored and the bounds may fall: 7 + 0.25 x (3 - 7) = 6.
    EXPECT_EQ(IntRange::Parse("range (7,3) end").Lerp(0.25f), 6);
    EXPECT_EQ(IntRange(0, 5).Lerp(0.5f), 2);
    EXPECT_EQ(FloatRange::Parse("(.5,1)").ToString(), "(0.5,1)");
    EXPECT_THROW(IntRange::Parse("(-1,5)"), std::invalid_argument);
    // Counting on past INT32_MAX to find the end would overflow, so the walk has to stop at the
    // bound itself.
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
    // Neither the write through another name nor the registration under "named" may reach the
    // unnamed instance.
    EXPECT_EQ(container.Resolve<int>(), 1);
}

}  // namespace
}  // namespace ember
