/*
 * Steps a phase timer through simulated time and checks its text, its progression and how often
 * the end callback runs, with spent time carried over a stop or a change of length.
 */
#include "game/hud/cycles/phase_schedule.h"

#include "tests/game/support/test_app.h"

namespace ember {
namespace {

class PhaseScheduleTest : public AppTest {
protected:
    int endings = 0;
    PhaseSchedule schedule{"phase", [this] { ++endings; }};
};

TEST_F(PhaseScheduleTest, AStoppedPhaseKeepsItsSpentTimeAndTheNextStartsAfresh) {
    schedule.Run(100);
    Step(35);
    EXPECT_EQ(schedule.GetTimer(), "01:05");
    schedule.Stop();
    Step(500);
    EXPECT_EQ(endings, 0);

    schedule.Run(100);
    // Progression is the share left: 35 of 100 seconds went before the stop and the 500 after it
    // count for nothing, so 65/100.
    EXPECT_DOUBLE_EQ(schedule.GetProgression(), 0.65);
    Step(65);
    Step();
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(schedule.IsPlaying());

    schedule.Run(3725);
    EXPECT_EQ(schedule.GetTimer(), "01:02:05");
}

TEST_F(PhaseScheduleTest, ANewLengthMovesTheEndAndKeepsTheSpentTime) {
    schedule.Run(60);
    Step(20);
    // Refresh returns the new length minus the old, 55 - 60, while the 20 spent seconds stay
    // spent.
    EXPECT_EQ(schedule.Refresh(55), -5);
    EXPECT_EQ(schedule.GetTimer(), "00:35");

    EXPECT_EQ(schedule.Refresh(90), 35);
    Step(50);
    EXPECT_EQ(endings, 0);

    schedule.Refresh(30);
    Step();
    EXPECT_EQ(endings, 1);
}

}  // namespace
}  // namespace ember
