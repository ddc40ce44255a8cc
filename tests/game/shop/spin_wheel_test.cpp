/*
 * Tests the wheel from the inside out: first the draw, the motion and the lamps as plain
 * calculations, then whole spins with a player and a store behind them. A spin draws a slice by
 * weight, takes the ticket and pays the prize at once; the turning of the page merely leads up to
 * showing it. Most player tests replace the roulette chart with one where a single slice carries
 * all or nearly all the weight, which makes a random draw predictable. Angles fall as the wheel
 * turns, and are compared modulo a full turn.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "game/data/chart_assistant.h"
#include "game/items/economy/display_reward_page.h"
#include "game/server/current_user.h"
#include "game/shop/wheel/spin_wheel.h"
#include "game/shop/wheel/spin_wheel_page.h"
#include "tests/game/shop/shop_fixture.h"
#include "tests/game/support/recorded_events.h"
#include "tests/game/support/test_charts.h"

namespace ember {
namespace {

using testing::ElementsAre;

// Ids count up from 1 in the order of the weights, so the id that wins also tells the position of
// its slice.
std::vector<SpinWheelDesign> Slices(std::initializer_list<std::int64_t> weights) {
    std::vector<SpinWheelDesign> slices;
    for (const std::int64_t weight : weights) {
        const int id = static_cast<int>(slices.size()) + 1;
        slices.push_back({.id = id, .item_id = ItemID::cash, .item_count = id, .percent = weight});
    }
    return slices;
}

int Picked(std::span<const SpinWheelDesign> slices, float draw) {
    const std::optional<SpinWheelDesign> slice = PickSlice(slices, draw);
    // 0 stands for no slice at all, which cannot be confused with a win because the ids start at
    // 1.
    return slice ? slice->id : 0;
}

TEST(SpinWheelPick, TakesEachWeightOffInTurnAndFallsBackOnTheLastWeightedSlice) {
    // Weights are taken off the draw in turn, and the slice that brings it to zero or below wins.
    // With 1, 1, 2 a draw of 1 reaches zero on slice 1, while 1.5 leaves 0.5 and falls to slice 2.
    // With 3, 2, 0 a draw of 9 still has 4 left at the end and goes to slice 2, the last one with
    // weight. Where no slice has weight, a draw above zero finds nothing.
    const struct {
        std::vector<SpinWheelDesign> slices;
        float draw;
        int slice;
    } cases[] = {
        {Slices({1, 1, 2}), 0, 1},
        {Slices({1, 1, 2}), 1, 1},
        {Slices({1, 1, 2}), 1.5f, 2},
        {Slices({1, 1, 2}), 4, 3},
        // Above the total, as a draw at the very top can come out in single precision.
        {Slices({1, 1, 2}), 4.5f, 3},
        {Slices({3, 2, 0}), 9, 2},
        // A slice without weight wins only as the first, with a draw of exactly nothing.
        {Slices({0, 5}), 0, 1},
        {Slices({0, 5}), 0.5f, 2},
        {Slices({0, 0}), 1, 0},
        {Slices({}), 0, 0},
    };
    for (const auto& [slices, draw, slice] : cases) EXPECT_EQ(Picked(slices, draw), slice) << draw;
}

TEST(SpinWheelPick, ADrawOfTheWholeTotalStillWinsWhereSinglePrecisionLosesTheSmallWeights) {
    // The float total rounds the first weight down, so the draw outlasts every slice.
    const std::vector<SpinWheelDesign> slices = Slices({16'777'217, 1, 0});
    // In single precision 16777217 becomes 16777216. The draw of 16777218 therefore has 2 left
    // after the first slice and 1 after the second, and the fallback must choose slice 2, not the
    // weightless third.
    EXPECT_EQ(Picked(slices, static_cast<float>(16'777'218.0)), 2);
}

TEST(SpinWheelPick, WeightsOneOneTwoGiveTheThirdSliceHalfOfAllDraws) {
    const std::vector<SpinWheelDesign> slices = Slices({1, 1, 2});
    int third = 0;
    constexpr int kDraws = 20000;
    for (int draw = 0; draw < kDraws; ++draw) third += EmitReward(slices)->id == 3;
    // With 20000 draws at one half, the standard deviation of the share is about 0.0035. The
    // margin of 0.015 is over four times that, so chance alone rarely fails the test.
    EXPECT_NEAR(third / static_cast<double>(kDraws), 0.5, 0.015);
}

TEST(SpinWheelPick, TheAutomaticSpinIsOfferedFromTwoTicketsAndDrawsAtMostAHundred) {
    // One ticket gives 0 because the automatic spin starts at two; 250 tickets are cut to 100.
    const std::pair<double, int> cases[] = {{0, 0}, {1, 0}, {2, 2}, {37, 37}, {100, 100}, {250, 100}};
    for (const auto& [tickets, spins] : cases) EXPECT_EQ(AutoSpinCount(tickets), spins) << tickets;
}

// Turns until the wheel stops, frame after frame of `frames` in turn, and gives how far it went after the
// full-speed phase. Fails if it ever turns back.
float TurnToRest(WheelMotion& motion, std::span<const double> frames) {
    // Stays NaN if the wheel never jumps into its slowing phase. The result is then NaN as well,
    // and the caller's comparison with 360 fails.
    float slowing_from = std::nanf("");
    float before = motion.angle();
    // The frame limit ends the loop for a wheel that would not stop; the caller then checks
    // stopped() itself.
    for (int frame = 0; frame < 100000 && !motion.stopped(); ++frame) {
        // Read before the step, since the step that ends the full-speed phase may already have
        // lowered the speed.
        const bool was_fast = motion.speed() >= spin_wheel::kFullSpeed;
        motion.Step(frames[frame % frames.size()]);
        // One rise of the angle is allowed: the first one in a step that began at full speed,
        // where the motion is set up for its final turn. Any other rise means the wheel turned
        // back.
        const bool jumped_into_turn = was_fast && std::isnan(slowing_from) && motion.angle() > before;
        if (jumped_into_turn) slowing_from = motion.angle();
        if (!jumped_into_turn) EXPECT_LE(motion.angle(), before) << "frame " << frame;
        before = motion.angle();
    }
    return slowing_from - motion.angle();
}

TEST(SpinWheelMotion, ComesToRestExactlyOnItsTargetInsideTheDrawnSliceAfterAFurtherTurn) {
    const std::vector<double> steady{1.0 / 60};
    // Mixes a frame of no length with one of a quarter second, because the resting place must not
    // depend on the frame rate.
    const std::vector<double> uneven{1.0 / 30, 0, 1.0 / 144, 0.25, 1.0 / 60};
    for (const auto* frames : {&steady, &uneven}) {
        for (const int id : {1, 5, 8}) {
            // The jitter is a share of the slice's width: 0.5 of 45 degrees is 22.5, the very edge
            // of the slice.
            for (const float jitter : {-0.5f, 0.f, 0.37f, 0.5f}) {
                const float target = RestingAngle(id, 8, jitter);
                WheelMotion motion(123.f, target);
                const float further = TurnToRest(motion, *frames);
                ASSERT_TRUE(motion.stopped());
                // Compared exactly on purpose: the motion has to end on the target itself and not
                // merely close to it.
                EXPECT_EQ(motion.angle(), target);
                EXPECT_GT(further, 360.f);
                // Slice `id` stands under the pointer when the wheel is turned back by as many slices.
                const float off_centre = std::remainder(motion.angle() + 45.f * id, 360.f);
                // Eight slices are 45 degrees wide each. Slice 5 is centred at -225 degrees, so
                // adding 45 times 5 leaves just the offset within the slice; the 1e-3 absorbs
                // rounding at the edge.
                EXPECT_LE(std::abs(off_centre), 22.5f + 1e-3f) << id << " " << jitter;
            }
        }
    }
}

TEST(SpinWheelLamps, PatternsRoundHalvesToEven) {
    // The halves are what separates rounding to even from rounding up. In pattern 1, 0.25 s is 0.5
    // half-seconds and rounds to 0, which is lit; rounding up would give 1 and a dark lamp. 0.75 s
    // is 1.5 and rounds to 2, lit again. The angle is a share of a full turn, so in pattern 5 at
    // 3.6 s the ring is filled up to 0.6.
    const struct {
        int pattern;
        double seconds;
        float angle;
        int index;
        bool lit;
    } cases[] = {
        // All together, half a second on and half off; a half rounds to the even side.
        {1, 0.25, 0, 0, true},
        {1, 0.5, 0, 0, false},
        {1, 0.75, 0, 0, true},
        {1, 1.25, 0, 0, true},
        {1, 1.3, 0, 0, false},
        // Odd and even lamps swap every second.
        {3, 0.5, 0, 0, true},
        {3, 0.5, 0, 1, false},
        {3, 1.5, 0, 0, true},
        {3, 2.5, 0, 0, true},
        {3, 1.2, 0, 1, true},
        // An arc turning once a second, and two turning opposite ways.
        {2, 0, 0, 0, true},
        {2, 0, 0.5f, 0, false},
        {2, 0.25, 0.25f, 0, true},
        {4, 0.25, 0.75f, 0, true},
        {4, 0.25, 0.5f, 0, false},
        // The ring fills up over the second.
        {5, 3.6, 0.5f, 0, true},
        {5, 3.6, 0.7f, 0, false},
    };
    for (const auto& [pattern, seconds, angle, index, lit] : cases) {
        EXPECT_EQ(LampLit(pattern, seconds, angle, index), lit) << pattern << " at " << seconds;
    }
}

class SpinWheel : public ShopFixture {
protected:
    // Hides the inherited Stored that takes a table and a key, so the tests of this class read
    // stored amounts by item.
    double Stored(ItemID id) { return StoredAmount(id); }
};

TEST_F(SpinWheel, ASpinTakesOneTicketAndPaysItsSliceInOneSaveAndNothingWithoutATicket) {
    SetStored(PlayerTable::user_inventory, "i_1001", "0");
    SetStored(PlayerTable::user_inventory, "i_1", "0");
    // The rows were written straight to the store, and the player sees them after starting again.
    // The chart is replaced after each restart and before the spin that uses it.
    Restart();
    ReplaceChart("roulette", "roulette_id,link_kind_value,count,percent\n1,1,250,1");
    EXPECT_FALSE(SpinOnce());
    EXPECT_EQ(User()[ItemID::cash], 0);
    SetStored(PlayerTable::user_inventory, "i_1001", "2");
    Restart();
    ReplaceChart("roulette", "roulette_id,link_kind_value,count,percent\n1,1,250,1");
    EXPECT_EQ(User()[ItemID::spin], 2);

    RecordedEvents events;
    // Loses the first write of rows. Until it is sent again the store must show the old ticket
    // count and the old cash together; afterwards both have changed. One without the other would
    // mean a ticket lost or a prize for nothing.
    line().Inject(Fault::drop_request, 0, 1, "rows/write");
    ASSERT_TRUE(SpinOnce());
    Wait(1);
    EXPECT_EQ(Stored(ItemID::spin), 2);
    EXPECT_EQ(Stored(ItemID::cash), 0);
    Wait(12);
    EXPECT_EQ(Stored(ItemID::spin), 1);
    EXPECT_EQ(Stored(ItemID::cash), 250);
    // Exactly one event, although the save had to be repeated.
    EXPECT_THAT(events.lines, ElementsAre("log_roulette char_lv=1 account_lv=1 box_id=1001 use_goods=1 "
                                          "keep_goods=1 get_reward=1 get_reward_count=250"));
}

TEST_F(SpinWheel, AnAutomaticSpinSumsEachItemInTheOrderFirstDrawnAndNeverWastesATicket) {
    // The gems are the second slice but, with their weight, nearly always the first drawn.
    ReplaceChart("roulette",
                 "roulette_id,link_kind_value,count,percent\n"
                 "1,2,5,1\n2,1,10,1000000\n3,1,0,0");
    User().Set(ItemID::spin, 150);
    User().Set(ItemID::cash, 0);
    User().Set(ItemID::game_money, 0);
    // 150 tickets are capped at 100 spins, which leaves 50.
    const std::optional<Rewards> lines = SpinMany(AutoSpinCount(150));
    ASSERT_TRUE(lines);
    ASSERT_FALSE(lines->empty());
    EXPECT_EQ(lines->front().id, static_cast<int>(ItemID::cash));
    EXPECT_LE(lines->size(), 2u);
    double spins = 0;
    for (const RewardItem& line : *lines) {
        // Turns the summed prizes back into spins: cash comes in tens and game money in fives. For
        // example, 990 cash and 5 game money are 99 + 1 = 100 spins, so no draw was lost in the
        // merging.
        spins += line.id == static_cast<int>(ItemID::cash) ? line.count / 10 : line.count / 5;
    }
    EXPECT_EQ(spins, 100);
    EXPECT_EQ(User()[ItemID::cash], lines->front().count);
    EXPECT_EQ(User()[ItemID::spin], 50);
    // One more spin than there are tickets is refused as a whole: nothing is drawn and the 50
    // tickets stay.
    EXPECT_FALSE(SpinMany(51));
    EXPECT_EQ(User()[ItemID::spin], 50);
}

TEST_F(SpinWheel, ThePageHasASliceForEveryRowAndShowsThePrizeWhereTheWheelStops) {
    std::string csv = "roulette_id,link_kind_value,count,percent\n";
    // Just row 9 has weight, so it wins every time and pays 9 * 10 = 90.
    for (int id = 1; id <= 14; ++id) csv += Format("{0},1,{1},{2}\n", id, id * 10, id == 9 ? 1 : 0);
    ReplaceChart("roulette", csv);
    User().Set(ItemID::spin, 1);
    const Ref<SpinWheelPage> page = SpinWheelPage::Show();
    Wait(1);
    EXPECT_EQ(page->object().GetAllInChildren<SpinWheelItem>(true).size(), 14u);
    // A single ticket is too few for the automatic spin, so its button is hidden.
    EXPECT_FALSE(page->object().Find("btn_auto")->active());

    Tap(&*page, "btn_spin");
    // The second tap falls into the running spin and must change nothing.
    Tap(&*page, "btn_spin");
    ASSERT_TRUE(page->spinning());
    // The ticket is gone as soon as the spin starts, but the prize page waits for the wheel to
    // stop.
    EXPECT_EQ(User()[ItemID::spin], 0);
    EXPECT_FALSE(Opened<DisplayRewardPage>());
    ASSERT_TRUE(WaitUntil([&] { return !page->spinning(); }));
    ASSERT_TRUE(Opened<DisplayRewardPage>());
    const double off_centre = std::remainder(page->object().Find("wheel")->rotation + 9 * 360.0 / 14, 360.0);
    // Fourteen slices are about 25.7 degrees wide, so the wheel may rest up to 180 / 14, about
    // 12.9 degrees, from the centre of slice 9.
    EXPECT_LE(std::abs(off_centre), 180.0 / 14 + 1e-3);
    Restart();
    EXPECT_EQ(User()[ItemID::cash], 90);
    EXPECT_EQ(User()[ItemID::spin], 0);
}

// Each opening starts the wheel at an angle of its own and rests it at a place of its own within the slice.
TEST_F(SpinWheel, EachPageTurnsAndRestsTheWheelAfreshFromTheGamesChance) {
    ReplaceChart("roulette", "roulette_id,link_kind_value,count,percent\n1,1,70,1\n2,1,80,0");
    User().Set(ItemID::spin, 2);
    std::vector<double> opened, rested;
    for (int round = 0; round < 2; ++round) {
        const Ref<SpinWheelPage> page = SpinWheelPage::Show();
        Wait(1);
        opened.push_back(page->object().Find("wheel")->rotation);
        Tap(&*page, "btn_spin");
        ASSERT_TRUE(WaitUntil([&] { return !page->spinning(); }));
        // Reduced to within half a turn, so the number of full turns does not count. Slice 1 wins
        // both times as the other has no weight, so a difference comes from the place within the
        // slice.
        rested.push_back(std::remainder(page->object().Find("wheel")->rotation, 360.0));
        CloseEverything();
        Wait(1);
    }
    EXPECT_NE(opened[0], opened[1]);
    EXPECT_NE(rested[0], rested[1]);
}

TEST_F(SpinWheel, ClosingThePageMidSpinShowsThePrizeThatIsPaidAlready) {
    ReplaceChart("roulette", "roulette_id,link_kind_value,count,percent\n1,1,70,1\n2,1,80,0");
    User().Set(ItemID::spin, 3);
    const Ref<SpinWheelPage> page = SpinWheelPage::Show();
    Wait(1);
    Tap(&*page, "btn_spin");
    Wait(0.5);
    // The wheel is still turning here. The spin has already paid, so closing must bring up the
    // prize at once and not drop it or pay it again.
    page->Close();
    Wait(1);
    EXPECT_TRUE(Opened<DisplayRewardPage>());
    EXPECT_EQ(User()[ItemID::spin], 2);
    EXPECT_EQ(User()[ItemID::cash], 70);
    EXPECT_EQ(Stored(ItemID::cash), 70);
}

}  // namespace
}  // namespace ember
