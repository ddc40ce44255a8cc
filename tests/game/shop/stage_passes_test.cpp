/*
 * Follows stage passes from progress to claimed reward: which steps open, what each track pays,
 * and when the daily passes start again. Tests set progress or the clock directly on the player,
 * then measure a claim by the change in what the player holds. Claims act on memory at once and
 * reach the store later, so checks on stored rows wait or skip ahead first. The daily reset
 * depends on local time and takes place when the page is opened.
 */
#include "game/core/localization_assistant.h"
#include "game/core/true_time.h"
#include "game/server/online.h"
#include "game/shop/passes/pass_claims.h"
#include "game/shop/passes/stage_pass_page.h"
#include "tests/game/shop/shop_fixture.h"

namespace ember {
namespace {

// Pass 1's second step asks for chapter 3, and pays 10 crystal tickets or, with the pass, 1500 gems.
constexpr int kChapterStep = 102;
// Play time: the third step asks for 30 minutes. Kills: the first asks for 500.
constexpr int kPlayTimeStep = 3;
constexpr int kKillStep = 1;

class StagePasses : public ShopFixture {
protected:
    // Ten stages make a chapter, and this sets the first of them: chapter 4 is stage 31.
    static void ReachChapter(int chapter) { User().set_real_stage((chapter - 1) * 10 + 1); }
    static void PlayToday(Ticks duration) { User().set_daily_play_time(duration); }
    // Takes local time and hands over universal time with the zone. Midnight in a zone of +9 hours
    // becomes 15:00 of the day before.
    static void MoveClockTo(Ticks local, Ticks zone) { TrueTime::main().SetTime(local - zone, zone); }

    // The step has to exist in the chart, because the result is dereferenced unchecked.
    static PassItem& Step(PassType type, int id) { return *FindStep(type, id); }
    static double Held(PassType type, int id, PassRewardType track) {
        const PassDesign& design = Step(type, id).design();
        // The advertisement track pays the free reward once more, so it is measured on the same
        // item.
        return User()[track == PassRewardType::cash ? design.cash_reward_id : design.free_reward_id];
    }
    // What one claim pays, as a change of what the player holds.
    static double Claim(PassType type, int id, PassRewardType track) {
        const double before = Held(type, id, track);
        ClaimPassReward(type, id, track);
        // Measured right after the call, so 0 means that the claim was refused or that its payment
        // did not come within the call.
        return Held(type, id, track) - before;
    }
};

TEST_F(StagePasses, AStepOpensOnlyOnceItsProgressHasPassedItsGoal) {
    // Reaching the goal is not enough. Play time counts in whole minutes, so 30:59 is still 30 and
    // closed, and 31:00 opens the step. The closed case of each step runs first, because progress
    // and claims carry over to the next case.
    const struct {
        PassType type;
        int id;
        std::function<void()> progress;
        bool opens;
    } cases[] = {
        {PassType::chapter_pass_01, kChapterStep, [] { ReachChapter(3); }, false},
        {PassType::chapter_pass_01, kChapterStep, [] { ReachChapter(4); }, true},
        {PassType::play_time, kPlayTimeStep, [] { PlayToday(30 * kTicksPerMinute + 59 * kTicksPerSecond); },
         false},
        {PassType::play_time, kPlayTimeStep, [] { PlayToday(31 * kTicksPerMinute); }, true},
        {PassType::kill_count, kKillStep, [] { User().set_daily_kill_monster_count(500); }, false},
        {PassType::kill_count, kKillStep, [] { User().set_daily_kill_monster_count(501); }, true},
    };
    for (const auto& each : cases) {
        each.progress();
        const double paid = Claim(each.type, each.id, PassRewardType::free);
        EXPECT_EQ(paid > 0, each.opens) << NameOf(each.type);
        EXPECT_EQ(Step(each.type, each.id).free_rewarded(), each.opens) << NameOf(each.type);
    }
}

TEST_F(StagePasses, AFreeRewardIsPaidOnceAndArrivesWithItsFlagAfterALostRequest) {
    ReachChapter(4);
    // The first write is lost, yet the claim pays in memory and the second claim is refused
    // without waiting for the store.
    line().Inject(Fault::drop_request, 0, 1, "rows/write");
    EXPECT_EQ(Claim(PassType::chapter_pass_01, kChapterStep, PassRewardType::free), 5);
    EXPECT_EQ(Claim(PassType::chapter_pass_01, kChapterStep, PassRewardType::free), 0);
    Skip(15);
    // The fields are the free and the premium flag, in that order. The amount compared below must
    // have arrived as well, or a restart would keep the flag and lose the reward.
    EXPECT_EQ(Stored(PlayerTable::user_stagepass, "c_102"), R"("1,0")");
    const ItemID reward = Step(PassType::chapter_pass_01, kChapterStep).design().free_reward_id;
    EXPECT_EQ(StoredAmount(reward), User()[reward]);

    Restart();
    EXPECT_TRUE(Step(PassType::chapter_pass_01, kChapterStep).free_rewarded());
    EXPECT_EQ(Claim(PassType::chapter_pass_01, kChapterStep, PassRewardType::free), 0);
}

TEST_F(StagePasses, APremiumRewardAsksForThePassUntilItIsBoughtAndThenPaysOnce) {
    ReachChapter(4);
    EXPECT_EQ(Claim(PassType::chapter_pass_01, kChapterStep, PassRewardType::cash), 0);
    EXPECT_TRUE(IsShowing(StagePassInduceMessage()));
    // A refused claim must leave the flag unset, or the reward could no longer be claimed once the
    // pass is bought.
    EXPECT_FALSE(Step(PassType::chapter_pass_01, kChapterStep).cash_rewarded());
    CloseEverything();

    User().Set(PassType::chapter_pass_01, true);
    EXPECT_EQ(Claim(PassType::chapter_pass_01, kChapterStep, PassRewardType::cash), 1500);
    EXPECT_EQ(Claim(PassType::chapter_pass_01, kChapterStep, PassRewardType::cash), 0);
    // The free reward was not claimed in this test, so its flag stays 0 beside the premium one.
    EXPECT_TRUE(WaitUntil([&] { return Stored(PlayerTable::user_stagepass, "c_102") == R"("0,1")"; }));
}

TEST_F(StagePasses, AnAdvertisementPaysTheFreeRewardOnceMoreAfterItAndOnlyWhenWatched) {
    User().set_daily_kill_monster_count(501);
    const auto ads = [] { return Claim(PassType::kill_count, kKillStep, PassRewardType::ads); };
    EXPECT_EQ(ads(), 0) << "before the free reward";
    EXPECT_EQ(Claim(PassType::kill_count, kKillStep, PassRewardType::free), 20);
    agrees = false;
    // An advertisement that was broken off must not use up the claim: the next one, watched to the
    // end, still pays 20.
    EXPECT_EQ(ads(), 0) << "an advertisement that was not watched";
    agrees = true;
    EXPECT_EQ(ads(), 20);
    EXPECT_EQ(ads(), 0);
    // Daily passes with an advertisement track have a third flag for it; the premium flag in the
    // middle stays 0.
    EXPECT_TRUE(WaitUntil([&] { return Stored(PlayerTable::user_killcountpass, "p_1") == R"("1,0,1")"; }));
    EXPECT_EQ(Claim(PassType::chapter_pass_01, kChapterStep, PassRewardType::ads), 0) << "no such track";
}

TEST_F(StagePasses, TheStageLineNamesTheWorldOfTheStepsChapter) {
    // Pass 2's sixth step asks for chapter 61, of the fourth world.
    const PassItem& step = Step(PassType::chapter_pass_02, 206);
    // The expected lines below are built for chapter 61, so a chart with another goal has to stop
    // the test here.
    ASSERT_EQ(step.design().mission_value, 61);
    const std::string world = Phrase("world/4/name");
    const std::string chapter = Phrase("chapter/61/name");
    // One below the goal gives just the names, the goal itself adds the phrase for the current
    // stage, and one above replaces the chapter's name with the phrase for a completed chapter.
    const struct {
        int progress;
        std::string line;
    } cases[] = {{60, world + "\n" + chapter},
                 {61, world + "\n" + chapter + "\n" + Phrase("UI/stage_list/stage_btn_on")},
                 {62, world + "\n" + Phrase("UI/pass/chapter_complete", chapter)}};
    for (const auto& each : cases) {
        EXPECT_EQ(StageLine(PassType::chapter_pass_02, step, each.progress), each.line) << each.progress;
    }
}

TEST_F(StagePasses, APassThatTheStoreDoesNotListShowsNoPriceAndCannotBeBought) {
    Online::main().products.clear();
    OpenStagePass();
    Skip(1);
    const Object& page = Opened<StagePassPage>()->object();
    EXPECT_EQ(page.Find("txt_price")->Get<Text>()->text(), "-");
    EXPECT_FALSE(page.Find("btn_purchase")->Get<Button>()->IsInteractable());
}

// Each zone just before and after its own midnight: the daily passes start again once, and a step pays once
// a day.
TEST_F(StagePasses, TheDailyPassesStartAgainOnceAtLocalMidnight) {
    const Ticks midnight = ToTicks({.year = 2030, .month = 6, .day = 2});
    // The same local midnight falls at 15:00 the day before, at 0:00 and at 8:00 in universal
    // time, so a reset tied to the universal day would fail in two of the zones.
    for (const int hours : {9, 0, -8}) {
        const Ticks zone = hours * kTicksPerHour;
        MoveClockTo(midnight - kTicksPerMinute, zone);
        // Dates the last reset a day back, so that opening the page resets and clears what the
        // previous zone claimed. Play time is set after that, since the reset puts it to 0.
        User().set_last_reset_play_time_pass_tick(TrueTime::NowLocal() - kTicksPerDay);
        OpenStagePass();
        PlayToday(40 * kTicksPerMinute);
        EXPECT_GT(Claim(PassType::play_time, kPlayTimeStep, PassRewardType::free), 0) << hours;
        CloseEverything();

        MoveClockTo(midnight - kTicksPerSecond, zone);
        OpenStagePass();
        // Still the same local day, so opening the page again must keep the claim.
        EXPECT_TRUE(Step(PassType::play_time, kPlayTimeStep).free_rewarded()) << hours;
        CloseEverything();

        MoveClockTo(midnight + kTicksPerSecond, zone);
        OpenStagePass();
        EXPECT_FALSE(Step(PassType::play_time, kPlayTimeStep).free_rewarded()) << hours;
        // The -1 tells a play time that is missing from one that was reset to 0.
        EXPECT_EQ(User().daily_play_time().value_or(-1), 0) << hours;
        PlayToday(40 * kTicksPerMinute);
        EXPECT_GT(Claim(PassType::play_time, kPlayTimeStep, PassRewardType::free), 0) << hours;
        OpenStagePass();
        // The page was opened a second time on the new day, and that must not reset again and pay
        // the step twice.
        EXPECT_EQ(Claim(PassType::play_time, kPlayTimeStep, PassRewardType::free), 0) << hours;
        CloseEverything();
    }
}

TEST_F(StagePasses, ThePageClosesItselfWhenANewDayBegins) {
    const Ticks midnight = ToTicks({.year = 2030, .month = 6, .day = 2});
    MoveClockTo(midnight - 2 * kTicksPerSecond, 9 * kTicksPerHour);
    OpenStagePass();
    Skip(1);
    ASSERT_TRUE(Opened<StagePassPage>());
    // Moves the clock past midnight with the page left open and untouched, so it has to notice the
    // new day by itself.
    Skip(3);
    EXPECT_FALSE(Opened<StagePassPage>());
}

}  // namespace
}  // namespace ember
