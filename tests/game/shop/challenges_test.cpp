/*
 * Checks the claiming of challenge steps, in memory and in the stored pass row. ClaimChallenge
 * tells whether a step was accepted, and RecordOf gives the states it left behind. The stored row
 * maps a step's id to its state, where 2 is a claimed one. Attendance depends on the local day, so
 * its tests move the clock to chosen local times before they claim.
 */
#include "game/core/true_time.h"
#include "game/server/back_end_assistant.h"
#include "game/shop/challenges/challenge_claims.h"
#include "game/shop/challenges/challenge_pages.h"
#include "tests/game/shop/shop_fixture.h"

namespace ember {
namespace {

using enum ChallengePassType;

class Challenges : public ShopFixture {
protected:
    static double Gems() { return User()[ItemID::cash]; }
    // Takes a local time, while the clock is set without the zone, so the zone is taken off first.
    // Passing the same zone back leaves it unchanged.
    static void MoveClockTo(Ticks local) {
        TrueTime::main().SetTime(local - TrueTime::Zone(), TrueTime::Zone());
    }
};

TEST_F(Challenges, ReachedStepsPayOneByOneAndOnlyOnce) {
    // Grade 3 makes three steps claimable, which the loop below takes in order.
    User().set_weapon_grade(3);
    ChallengePassItem& mastery = RecordOf(proficiency);
    EXPECT_FALSE(ClaimChallenge(proficiency, 204)) << "grade 4 is not reached";
    EXPECT_FALSE(ClaimChallenge(proficiency, 101)) << "a step of another challenge";
    for (const int id : {201, 202, 203}) {
        EXPECT_TRUE(ClaimChallenge(proficiency, id)) << id;
        EXPECT_FALSE(ClaimChallenge(proficiency, id)) << "a second tap on " << id;
    }
    EXPECT_EQ(mastery.complete_count(), 3);
    // The ladder goes on after 203, but a step not yet reached is no reward to collect.
    EXPECT_FALSE(mastery.IsRewardAble());
}

TEST_F(Challenges, AClaimedStateArrivesWithItsRewardAfterALostRequest) {
    User().set_weapon_grade(1);
    const double before = Gems();
    line().Inject(Fault::drop_request, 0, 1, "rows/write");
    ASSERT_TRUE(ClaimChallenge(proficiency, 201));
    // Long enough for the lost write to be sent again. State and reward must then both be there:
    // the state alone would lose the reward, the reward alone would let it be claimed twice.
    Skip(15);
    EXPECT_EQ(Stored(PlayerTable::user_challengepass, "proficiency"), R"({"201":2})");
    // Read from the first step's design, so that the check follows the tables.
    const ItemID box = ItemID{RecordOf(proficiency).designs().front()->reward_id};
    EXPECT_EQ(StoredAmount(box), User()[box]);
    EXPECT_EQ(Gems(), before);

    Restart();
    EXPECT_EQ(RecordOf(proficiency).GetState(201), ChallengeState::rewarded);
    // The state now comes from the store, so the refusal rests on what was saved.
    EXPECT_FALSE(ClaimChallenge(proficiency, 201));
}

// A claim that cannot be saved (here the gateway has not read the passes' table) is refused whole: the step
// is still to be claimed, the day is not marked and nothing is paid.
TEST_F(Challenges, ARefusedClaimLeavesTheStepAndTheDay) {
    const ItemID reward{RecordOf(attendance).designs().front()->reward_id};
    const double held = User()[reward];
    BackEndAssistant::main().indates.erase(PlayerTable::user_challengepass);
    EXPECT_FALSE(ClaimChallenge(attendance, 101));
    EXPECT_EQ(RecordOf(attendance).GetState(101), ChallengeState::playing);
    // Zero means that no day has been claimed yet, so this one is still open.
    EXPECT_EQ(User().attendance_pass().last_attendance_ticks(), 0);
    EXPECT_EQ(User()[reward], held);
}

// Day 2 opens at the next local midnight, not a day after the first claim.
TEST_F(Challenges, AttendanceOpensTheNextDayAtLocalMidnight) {
    const Ticks midnight = ToTicks({.year = 2030, .month = 6, .day = 2});
    MoveClockTo(midnight - kTicksPerHour);
    EXPECT_TRUE(ClaimChallenge(attendance, 101));
    EXPECT_FALSE(ClaimChallenge(attendance, 102));
    // Almost an hour after the claim the second day is still shut. Two seconds later it is open,
    // though nothing like a day has passed.
    MoveClockTo(midnight - kTicksPerSecond);
    EXPECT_FALSE(RecordOf(attendance).IsRewardAble());
    MoveClockTo(midnight + kTicksPerSecond);
    EXPECT_FALSE(ClaimChallenge(attendance, 103)) << "days are claimed in order";
    EXPECT_TRUE(ClaimChallenge(attendance, 102));
    EXPECT_TRUE(WaitUntil(
        [&] { return Stored(PlayerTable::user_challengepass, "attendance") == R"({"101":2,"102":2})"; }));
}

// A game left running across the days must not keep a ladder that can no longer be climbed.
TEST_F(Challenges, AttendanceStartsOverWhileTheGameStaysOpen) {
    const int days = RecordOf(attendance).max_count();
    // next_look counts the days from the last claim to the next visit: 2 leaves one day without a
    // claim, 1 is the day right after a full ladder.
    const struct {
        const char* name;
        int claimed, next_look;
    } cases[] = {{"a missed day", 1, 2}, {"the last step claimed", days, 1}};
    // Ten in the morning is far from midnight, so adding whole days moves exactly one local day at
    // a time.
    Ticks day = ToTicks({.year = 2030, .month = 6, .day = 2}) + 10 * kTicksPerHour;
    for (const auto& [name, claimed, next_look] : cases) {
        SCOPED_TRACE(name);
        for (int step = 0; step < claimed; ++step, day += kTicksPerDay) {
            MoveClockTo(day);
            ASSERT_TRUE(ClaimChallenge(attendance, RecordOf(attendance).designs()[step]->id)) << step;
        }
        // The loop leaves day one past the last claim, so one day is taken off again. In the first
        // case the claim is on June 2, day is then June 3, and the look falls on June 4.
        MoveClockTo(day - kTicksPerDay + next_look * kTicksPerDay);
        CloseEverything();
        // No claim is tried before the check: showing the page has to be enough to clear the old
        // ladder.
        ChallengePassPage::Show();
        Skip(1);
        EXPECT_EQ(RecordOf(attendance).complete_count(), 0);
        EXPECT_TRUE(WaitUntil([&] { return Stored(PlayerTable::user_challengepass, "attendance") == "{}"; }));
        const int first = RecordOf(attendance).designs().front()->id;
        EXPECT_TRUE(ClaimChallenge(attendance, first));
        // The claim just made belongs to today, so the next case begins tomorrow.
        day = TrueTime::NowLocal() + kTicksPerDay;
        // The next case begins from a ladder with nothing claimed.
        RecordOf(attendance).Reset();
    }
}

TEST_F(Challenges, TheListRestsOnTheFirstClaimedStepOrElseOnTheFirst) {
    const auto list_of = [&](ChallengePassType type) {
        // The list is opened anew for each look, so its position follows the states set before the
        // call.
        CloseEverything();
        ChallengeListPage::Show(type);
        Skip(1);
        return Opened<ChallengeListPage>()->object().GetAllInChildren<ListView>().at(0);
    };
    EXPECT_TRUE(list_of(account_level)->CellAt(0));
    RecordOf(proficiency).SetState(210, ChallengeState::rewarded);
    const ListView* mastery = list_of(proficiency);
    // Step 210 is the tenth, at index 9. The list has moved so far down that the first step has no
    // cell.
    EXPECT_TRUE(mastery->CellAt(9));
    EXPECT_FALSE(mastery->CellAt(0));
}

}  // namespace
}  // namespace ember
