// A player who goes into a mode and back to the main stage again and again must leave nothing behind.
#include <malloc.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/core/session.h"
#include "game/items/mode_statistics.h"
#include "game/modes/agit/agit_pages.h"
#include "game/modes/agit/agit_rule.h"
#include "game/modes/brother_dungeon/brother_dungeon_pages.h"
#include "game/modes/damage_dungeon/damage_pages.h"
#include "game/modes/defence/defence_pages.h"
#include "game/modes/defence/defence_rule.h"
#include "game/modes/entry.h"
#include "game/modes/huge_boss/huge_boss_pages.h"
#include "game/modes/huge_boss/huge_boss_rule.h"
#include "game/server/back_end_assistant.h"
#include "tests/game/battle/battle_test.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
// The two conditions are nested because a compiler without __has_feature cannot parse a call to
// it, even behind a defined() test in the same condition. Such a compiler leaves the macro
// undefined, and HeapBytes then asks mallinfo2.
#define EMBER_SANITIZED_HEAP 1
#endif
#endif

namespace ember {
namespace {

// This is both the number of trips and the number of runs for which tickets are handed out. One
// object left by each trip after the first adds 199, which passes 5 percent if fewer than 3980
// objects were there at first.
constexpr int kTrips = 200;
// A share of the first figure, applied to shrinking as well as to growth.
constexpr double kMostGrowthPercent = 5;
// Two sweeps of the pool, in which the objects that the last level used are destroyed.
constexpr double kRestSeconds = 130;
// At 60 frames a second this makes 600 samples.
constexpr int kAveragedSeconds = 10;

// The bytes that the program has allocated and not freed; under the sanitizers, without their quarantine.
double HeapBytes() {
#ifdef EMBER_SANITIZED_HEAP
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    // Blocks that malloc maps on their own are counted in hblkhd and not in uordblks, so a large
    // buffer left behind would not show without the sum.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
#endif
}

// Counts the object itself and everything below it, so a leaf gives 1 and a page with two buttons
// that hold one label each gives 1 + 2 + 2 = 5.
int CountObjects(const Object& object) {
    int count = 1;
    for (const Object* child : object.children()) count += CountObjects(*child);
    return count;
}

// The counts are doubles because AtRest fills them with averages, which need not be whole.
struct Load {
    double objects = 0;
    double routines = 0;
    double heap = 0;

    static Load Now() {
        return {static_cast<double>(Scene::main().object_count()),
                static_cast<double>(Scene::main().scheduler().count()), HeapBytes()};
    }
};

// No figure of `first` may be zero: the quotient would be infinite or not a number, and either one
// fails the comparison.
void ExpectWithin(const Load& first, const Load& last, std::string_view when) {
    // A pointer to member lets one formula serve all three figures. From 1000 to 1049 it gives
    // 4.9, which passes; from 1000 to 940 it gives -6, which fails through std::abs.
    const auto growth = [&](double Load::* figure) { return 100 * (last.*figure / first.*figure - 1); };
    EXPECT_LE(std::abs(growth(&Load::objects)), kMostGrowthPercent)
        << when << ": " << first.objects << " objects, then " << last.objects;
    EXPECT_LE(std::abs(growth(&Load::routines)), kMostGrowthPercent)
        << when << ": " << first.routines << " routines, then " << last.routines;
    EXPECT_LE(std::abs(growth(&Load::heap)), kMostGrowthPercent)
        << when << ": " << first.heap << " bytes of heap, then " << last.heap;
}

// One mode's way in and out, and the ways in which its runs end, taken in turn.
struct Trips {
    // Called at the start of each trip, so it has to work again and again from the main stage.
    std::function<void()> open_entry;
    // Both page getters are polled and give null until their page is there.
    std::function<Page*()> entry;
    std::function<Page*()> result;
    // A mode without a ticket leaves this and the count at zero; the balance is then set to 0 and
    // expected to be 0 at the end.
    ItemID ticket{};
    double ticket_count = 0;
    // Must not be empty, since the first trip takes front() and the later ones divide by the size.
    // Each ending has to bring up the result page, for which Trip waits.
    std::vector<std::function<void()>> endings;
};

class ModeRoundTripTest : public BattleTest {
protected:
    // The test for a current rule stands first, so rule() is not reached while no level is loaded,
    // as after the Quit in AtRest.
    static bool OnTheMainStage() {
        return IRule::Current() && !CurrentMode() && Session::current().is_playing &&
               rule().mode() == RuleMode::wait;
    }

    // No level is loaded, and the pool has destroyed what the last one used. The service's routines come and
    // go even then, so the counts are averaged over some seconds.
    Load AtRest() {
        // Quit runs as a routine over several frames, so its handle is kept and waited for;
        // otherwise the rest would start while the level is still being taken down.
        const RoutineHandle quitting = BackEndAssistant::main().Start(SessionAssistant::main().Quit());
        EXPECT_TRUE(WaitUntil([&] { return !quitting.running(); }));
        // This has to pass before the first sample, or objects that are waiting for the pool's
        // sweep would be counted as left behind.
        Skip(kRestSeconds);
        Load load;
        constexpr int kFrames = kAveragedSeconds * 60;
        // Each frame adds its share of the mean: a steady 300 objects add up to 300 over the 600
        // frames, and a routine that lives for 60 of them adds 0.1.
        for (int frame = 0; frame < kFrames; ++frame) {
            Step();
            load.objects += Scene::main().object_count() / double{kFrames};
            load.routines += Scene::main().scheduler().count() / double{kFrames};
        }
        // Read before the main stage is loaded again, whose own memory would otherwise be in the
        // figure. It is a single reading, not an average.
        load.heap = HeapBytes();
        // The next trip starts on the main stage, so the level that was quit above is brought back
        // before returning.
        Project::RunMainStage();
        EXPECT_TRUE(WaitUntil(OnTheMainStage));
        return load;
    }

    // The objects of the pages that have been made since `before` was taken.
    static int ObjectsOfPagesSince(const std::set<std::string>& before) {
        // Pages are told apart by name, so a page whose name is in `before` adds nothing, even if
        // it has gained objects since.
        int objects = 0;
        for (const auto& [name, page] : UIAssistant::main().pages()) {
            if (page && !before.contains(name)) objects += CountObjects(page->object());
        }
        return objects;
    }

    // The names are copied, so the set stays as it was while later trips add pages to the
    // assistant.
    static std::set<std::string> PageNames() {
        std::set<std::string> names;
        for (const auto& [name, page] : UIAssistant::main().pages()) names.insert(name);
        return names;
    }

    // From the main stage through the entry page's start button, ended in the given way, and through the
    // result page back to the main stage.
    void Trip(const Trips& mode, const std::function<void()>& ending) {
        // A failed ASSERT here returns from Trip alone, so the callers have to ask HasFatalFailure
        // before they go on.
        mode.open_entry();
        // The page can exist before it has finished opening, so its state is awaited too before
        // the button is tapped.
        ASSERT_TRUE(WaitUntil([&] { return mode.entry() && mode.entry()->state() == Page::State::Opened; }));
        Tap(mode.entry(), "btn_start");
        // The main stage also rests in RuleMode::wait, so CurrentMode() is needed to tell that the
        // mode's level has taken its place.
        ASSERT_TRUE(WaitUntil([] { return CurrentMode() && rule().mode() == RuleMode::wait; }));
        ending();
        ASSERT_TRUE(WaitUntil([&] { return mode.result() != nullptr; }));
        // Closing the result page is what leads back to the main stage. The endings check the
        // rule's outcome before this, while the rule of the finished run is still the current one.
        mode.result()->Close();
        ASSERT_TRUE(WaitUntil(OnTheMainStage));
    }

    // The counts are taken at rest, with no level loaded: the first trip makes the mode's pages, of which the
    // game keeps one each, and nothing else may stay from it; from there on, nothing may grow.
    void ExpectNothingLeftBehind(const Trips& mode) {
        // Exactly enough for all the runs: at 2 tickets a run, 400 are given, and the 200th run
        // takes the last. A run that paid too little would leave a remainder.
        user().Set(mode.ticket, mode.ticket_count * kTrips);
        Fight(1, 1, false);
        // The names are taken after this measurement and before the first trip, so the pages that
        // appear in between are those the trip has made.
        const Load before = AtRest();
        const std::set<std::string> pages_before = PageNames();

        Trip(mode, mode.endings.front());
        // Without this check a trip that broke off halfway would still be measured, and its
        // stranded level reported as a leak.
        ASSERT_FALSE(HasFatalFailure());
        const Load first = AtRest();
        // If 500 objects were there before and the new pages hold 40, about 540 are expected. The
        // half allows for averaging, yet one object that stays is enough to fail.
        EXPECT_NEAR(first.objects - before.objects, ObjectsOfPagesSince(pages_before), 0.5)
            << "the first trip left objects beyond its pages";

        // Starts at 1 because the first trip has already used ending 0. With three endings, trips
        // 1, 2 and 3 take endings 1, 2 and 0, so every ending recurs to the last.
        for (int trip = 1; trip < kTrips && !HasFatalFailure(); ++trip)
            Trip(mode, mode.endings[trip % mode.endings.size()]);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(user()[mode.ticket], 0) << "every run paid its ticket";
        // Compared with the load after the first trip and not with `before`, because the pages
        // made by that trip are kept.
        ExpectWithin(first, AtRest(), "at rest, after the first trip and after the last");
    }
};

// Covers the three ways a run can end: all targets killed, the hero fallen, the time run out. Each
// ending checks the outcome on the rule, so that a run which ended in another way does not pass
// for it.
TEST_F(ModeRoundTripTest, TwoHundredAgitRunsLeaveObjectsRoutinesAndTheHeapAsTheyWere) {
    using Outcome = BrotherAgitRule::Outcome;
    // The endings hold this by reference, which works because they are called before the test body
    // returns.
    const auto ends = [&](Outcome outcome) {
        EXPECT_TRUE(WaitUntil([] { return Opened<BrotherAgitResultPage>() != nullptr; }));
        // The cast to a reference throws if another mode's rule is current, so a wrong level
        // cannot pass unnoticed.
        EXPECT_EQ(dynamic_cast<BrotherAgitRule&>(rule()).log_result, outcome);
    };
    ExpectNothingLeftBehind({.open_entry = OpenBrotherAgit,
                             .entry = [] { return Opened<BrotherAgitPage>(); },
                             .result = [] { return Opened<BrotherAgitResultPage>(); },
                             .ticket = static_cast<ItemID>(AgitStatistic::setting().ticket_id),
                             .ticket_count = static_cast<double>(AgitStatistic::setting().ticket_count),
                             .endings = {[&] {
                                             // Walks a copy of the targets, so that a kill may
                                             // change the rule's own list during the loop. A lease
                                             // whose monster has already gone tests false and is
                                             // passed over.
                                             for (const Lease<Monster>& brother : std::vector(rule().targets))
                                                 if (brother) Kill(*brother);
                                             ends(Outcome::all_killed);
                                         },
                                         [&] {
                                             // One point more than the hero has left, so a single
                                             // hit is enough whatever his health is.
                                             rule().rir->OnHit(rule().rir->hp + 1);
                                             ends(Outcome::hero_fell);
                                         },
                                         [&] {
                                             // Keeps the hero standing through the whole run, so
                                             // that the clock ends it and not a blow.
                                             rule().rir->hp = 1e300;
                                             // The extra second carries the run past its limit.
                                             Skip(AgitStatistic::setting().time + 1);
                                             ends(Outcome::time_up);
                                         }}});
}

// Here a run that lasts until its time is up is a win, and the hero's fall is the loss.
TEST_F(ModeRoundTripTest, TwoHundredDenRunsLeaveObjectsRoutinesAndTheHeapAsTheyWere) {
    const auto ends = [&](RuleMode outcome) {
        EXPECT_TRUE(WaitUntil([] { return Opened<BrotherDungeonResultPage>() != nullptr; }));
        EXPECT_EQ(rule().mode(), outcome);
    };
    const BrotherDungeonDesign& den = ChartAssistant::main().brother_dungeon;
    ExpectNothingLeftBehind({.open_entry = OpenBrotherDungeon,
                             .entry = [] { return Opened<BrotherDungeonPage>(); },
                             .result = [] { return Opened<BrotherDungeonResultPage>(); },
                             .ticket = den.ticket_id,
                             .ticket_count = static_cast<double>(den.ticket_count),
                             .endings = {[&] {
                                             // Two kills bring the next enemies, their loot and its bearers.
                                             rule().rir->hp = 1e300;
                                             for (int kill = 0; kill < 2; ++kill) {
                                                 // The next enemy takes time to arrive, so each kill
                                                 // waits for a target. A failed wait leaves this
                                                 // ending only; ExpectNothingLeftBehind notices the
                                                 // fatal failure afterwards.
                                                 ASSERT_TRUE(WaitUntil([] { return rule().FirstTarget(); }));
                                                 Kill(*rule().FirstTarget());
                                             }
                                             // The limit comes from the player's abilities and not
                                             // straight from the chart, so it is asked for at the
                                             // moment of use.
                                             Skip(ability().BrotherDungeonTime() + 1);
                                             ends(RuleMode::win);
                                         },
                                         [&] {
                                             rule().rir->OnHit(rule().rir->hp + 1);
                                             ends(RuleMode::lose);
                                         }}});
}

// The mode is closed to a player at the start of the road, so opening it first moves the player
// on. Both endings wait for a walker, so the wave has begun before the run is ended.
TEST_F(ModeRoundTripTest, TwoHundredDefenceRunsLeaveObjectsRoutinesAndTheHeapAsTheyWere) {
    using Outcome = DefenceRule::Outcome;
    const auto open = [] {
        // Far enough down the road that the first level is open.
        int stage = 1;
        // Stops at the first stage of the chapter after the unlocking one: with an unlock chapter
        // of 2, at the first stage of chapter 3. The chart must have such a chapter, or the loop
        // finds no end.
        while (CurrentUser::GetChapter(stage) <= ChartAssistant::main().special_stage.front().unlock_chapter)
            ++stage;
        // Repeated on each trip with the same stage, so it does not move the player any further.
        CurrentUser::main().set_real_stage(stage);
        OpenDefence();
    };
    const auto ends = [&](Outcome outcome) {
        EXPECT_TRUE(WaitUntil([] { return Opened<DefenceResultPage>() != nullptr; }));
        EXPECT_EQ(dynamic_cast<DefenceRule&>(rule()).log_result, outcome);
    };
    const SpecialSettingDesign& setting = ChartAssistant::main().special_setting.At(1);
    ExpectNothingLeftBehind({.open_entry = open,
                             .entry = [] { return Opened<DefenceLevelSelectPage>(); },
                             .result = [] { return Opened<DefenceResultPage>(); },
                             .ticket = setting.ticket_id,
                             .ticket_count = static_cast<double>(setting.ticket_count),
                             .endings = {[&] {
                                             // A kill, its drop and its rescued figure, then the walkers
                                             // of the wave until the time is up.
                                             rule().rir->hp = 1e300;
                                             ASSERT_TRUE(WaitUntil([] { return rule().FirstTarget(); }));
                                             Kill(*rule().FirstTarget());
                                             // The full time is skipped after the kill, so the run
                                             // lasts beyond its limit however long the first
                                             // walker took to come.
                                             Skip(ability().DefenceTime() + 1);
                                             ends(Outcome::time_up);
                                         },
                                         [&] {
                                             ASSERT_TRUE(WaitUntil([] { return rule().FirstTarget(); }));
                                             rule().rir->OnHit(rule().rir->hp + 1);
                                             ends(Outcome::hero_fell);
                                         }}});
}

// These endings check no outcome of their own; that the run ended is shown by the result page for
// which Trip waits.
TEST_F(ModeRoundTripTest, TwoHundredYardRunsLeaveObjectsRoutinesAndTheHeapAsTheyWere) {
    // The yard is free: no ticket is held or paid.
    ExpectNothingLeftBehind({.open_entry = OpenDamageDungeon,
                             .entry = [] { return Opened<DamageDungeonPage>(); },
                             .result = [] { return Opened<DamageDungeonResultPage>(); },
                             .endings = {[&] {
                                             // Taken without waiting, so the target has to be in
                                             // place as soon as the level is ready. The check
                                             // below keeps a null from being struck.
                                             Monster* sandbag = rule().FirstTarget();
                                             ASSERT_TRUE(sandbag);
                                             for (int blow = 0; blow < 3; ++blow)
                                                 sandbag->OnHit(AttackType::critical, AttackSubjectType::rir);
                                             // The three blows give the run some damage to report,
                                             // and the time limit then ends it.
                                             Skip(ChartAssistant::main().damage_dungeon.At(1).time + 1);
                                         },
                                         [&] { rule().rir->OnHit(rule().rir->hp + 1); }}});
}

// A raid is won by the kill alone: running out of time is a loss here, whereas in the den it is a
// win.
TEST_F(ModeRoundTripTest, TwoHundredRaidsLeaveObjectsRoutinesAndTheHeapAsTheyWere) {
    const auto ends = [&](RuleMode outcome) {
        EXPECT_TRUE(WaitUntil([] { return Opened<HugeBossResultPage>() != nullptr; }));
        EXPECT_EQ(rule().mode(), outcome);
    };
    const HugeBossDesign& first = ChartAssistant::main().huge_boss.front();
    ExpectNothingLeftBehind({.open_entry = OpenHugeBoss,
                             .entry = [] { return Opened<HugeBossLevelSelectPage>(); },
                             .result = [] { return Opened<HugeBossResultPage>(); },
                             .ticket = first.ticket_id,
                             .ticket_count = static_cast<double>(first.ticket_count),
                             .endings = {[&] {
                                             // The hero must outlast the wait for the boss, or the
                                             // run could end as a loss before the kill.
                                             rule().rir->hp = 1e300;
                                             ASSERT_TRUE(WaitUntil([] { return rule().FirstTarget(); }));
                                             Kill(*rule().FirstTarget());
                                             ends(RuleMode::win);
                                         },
                                         [&] {
                                             rule().rir->OnHit(rule().rir->hp + 1);
                                             ends(RuleMode::lose);
                                         },
                                         [&] {
                                             rule().rir->hp = 1e300;
                                             // The play time is read from the mode's record while
                                             // the run is on, and one second more carries it past
                                             // the end.
                                             Skip(HugeBossRule::record().PlaySeconds() + 1);
                                             ends(RuleMode::lose);
                                         }}});
}

}  // namespace
}  // namespace ember
