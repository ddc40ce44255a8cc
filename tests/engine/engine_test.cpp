/*
 * Steps an engine by hand and compares the order of its callbacks and the time on its clocks with
 * what is expected. A Diary in the scene writes down each callback as it comes, so one list shows
 * both order and number. The later tests take the frame clock on its own, then join it to an
 * engine through a Suspension, with a simulated machine in place of real sleep.
 */
#include "engine/engine.h"

#include <gmock/gmock.h>

#include <ctime>

#include "engine/render/camera.h"
#include "engine/window/frame_clock.h"
#include "engine/window/suspension.h"
#include "engine/window/window.h"

namespace ember {
namespace {

struct Diary : Drawable {
    Routine AtEndOfFrame() {
        co_await EndOfFrame();
        entries.push_back("end");
    }
    void OnUpdate() override { entries.push_back("update"); }
    void Draw(const Painter&) override { entries.push_back("draw"); }
    void OnPause() override { entries.push_back("pause"); }
    void OnResume() override { entries.push_back("resume"); }
    void OnQuit() override { entries.push_back("quit"); }

    std::vector<std::string> entries;
};

class EngineTest : public testing::Test {
protected:
    Engine engine{{}};
    Diary& diary = engine.scene().root().AddChild("diary").Add<Diary>();
};

TEST_F(EngineTest, DrawsOnlyWhenAskedAndBeforeTheEndOfTheFrame) {
    diary.object().Add<Camera>();
    engine.Step(0.1);
    // The coroutine is started between the steps, so its entry can come only from the second
    // frame, after the draw.
    diary.Start(diary.AtEndOfFrame());
    engine.Step(0.1, true);
    EXPECT_THAT(diary.entries, testing::ElementsAre("update", "update", "draw", "end"));
}

TEST_F(EngineTest, TimeAwayReachesTheRealClockOnce) {
    engine.Pause();
    engine.Pause();
    // These five seconds pass while paused and count for nothing: the real clock gets 3600 from
    // Resume and 0.25 from each later step.
    engine.Step(5);
    engine.Resume(3600);
    engine.Step(0.25);
    engine.Step(0.25);
    EXPECT_EQ(Time::main().unscaled_now, 3600.5);
    EXPECT_LT(Time::main().now, 1);
    EXPECT_THAT(diary.entries, testing::ElementsAre("pause", "resume", "update", "update"));
}

TEST_F(EngineTest, QuitsOnceAtTheEndOfTheFrameThatAsked) {
    engine.scene().RequestQuit();
    engine.Step(0.1);
    EXPECT_FALSE(engine.running());
    engine.Quit();
    engine.Step(0.1);
    EXPECT_THAT(diary.entries, testing::ElementsAre("update", "quit"));
}

TEST(FrameClockTest, HoldsTheRateAsleep) {
    FrameClock clock;
    const std::clock_t processor_before = std::clock();
    double seconds = 0;
    for (int frame = 0; frame <= 6; ++frame) seconds += clock.WaitForFrame(30).seconds;
    // Seven calls span six intervals of 1/30 s, 0.2 s in all. The processor may be busy for at
    // most 0.05 s of that, which rules out waiting in a loop.
    EXPECT_GT(seconds, 0.199);
    EXPECT_LT(std::clock() - processor_before, CLOCKS_PER_SEC / 20);
}

// Its clocks move only while the game sleeps between frames, or while it is suspended.
struct Machine {
    // The functions hold a pointer to this machine, so it must stay in place and outlive the clock
    // that uses them.
    FrameClock::Clocks clocks() {
        return {.awake = [this] { return awake; },
                .since_boot = [this] { return since_boot; },
                .sleep_until =
                    [this](double due) {
                        // This needs the old value of awake, so it comes before the line that
                        // moves it. A due time already past moves neither clock.
                        since_boot += std::max(0.0, due - awake);
                        awake = std::max(awake, due);
                    }};
    }

    double awake = 100;
    double since_boot = 250;
};

TEST(SuspensionTest, IsOnePauseWhoseTimeReachesTheRealClockOnce) {
    constexpr int kFrames = 10;
    constexpr int kWakingFrame = 5;
    struct Case {
        const char* system;
        // The frames in which the system says it will sleep and that it has woken, if it does.
        int sleeps = -1;
        // A value of -1 matches no frame, so that notice is not sent.
        int wakes = -1;
        int paused_at = kWakingFrame;
    };
    for (const Case& test : {Case{"silent"}, Case{"announcing", 3, 6, 3}, Case{"announcing", 4, 5, 4},
                             Case{"late", kWakingFrame, kWakingFrame}}) {
        Engine engine({});
        Diary& diary = engine.scene().root().AddChild("diary").Add<Diary>();
        Machine machine;
        FrameClock clock(machine.clocks());
        Suspension suspension;
        for (int frame = 0; frame < kFrames; ++frame) {
            // Only the clock that counts sleep jumps ahead; the difference between the two clocks
            // is the hour spent suspended.
            if (frame == kWakingFrame) machine.since_boot += 3600;
            const FrameClock::Tick tick = clock.WaitForFrame(30);
            std::vector<bool> notices;
            if (frame == test.sleeps) notices.push_back(true);
            if (frame == test.wakes) notices.push_back(false);
            suspension.Follow(tick, notices, engine);
            engine.Step(tick.seconds);
        }
        // The first tick brings no time, so ten frames add nine intervals, whether or not some of
        // them were paused.
        EXPECT_NEAR(Time::main().unscaled_now, 3600 + (kFrames - 1) / 30.0, 1e-6) << test.system;
        // Frames from the sleep notice up to the waking one bring no update: sleeping at 3 and
        // waking at 6 leaves 7 of 10, with the pause after the first three.
        std::vector<std::string> expected(kFrames - (test.wakes - test.sleeps), "update");
        expected.insert(expected.begin() + test.paused_at, {"pause", "resume"});
        EXPECT_EQ(diary.entries, expected) << test.system << " " << test.sleeps;
    }
}

TEST(PixelSizeTest, ReadsOnlySizesThatAWindowCanHave) {
    EXPECT_EQ(PixelSize::Parse("540x960").value().height, 960);
    for (const char* text : {"", "540", "540x", "0x0", "-540x960", "540x960x2", "99999x960"}) {
        EXPECT_FALSE(PixelSize::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace ember
