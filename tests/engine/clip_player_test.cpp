/*
 * Drives the clips of a small doll frame by frame and checks the poses, events and choice of clip
 * that result. The fixture builds the doll from kDoll in a scene and keeps pointers to its player
 * and arm, which the scene's objects own. Run then takes the scene through update, draw and end of
 * frame. Since idle is marked auto, it runs where a test plays nothing itself.
 */
#include "engine/animation/clip_player.h"

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

namespace ember {
namespace {

using testing::ElementsAre;

// In swing, plain keys take the beats in turn and a key with its own time takes none: x is 0 at 0
// s, 1 at 0.25 s, 2 at 0.5 s and 6 at 1 s. Its events stand out of time order, so the order of
// firing must come from their times.
constexpr std::string_view kDoll = R"(<templates><template name="Doll"><object>
    <object name="arm" position="5 0"/> <object name="streak"/> <hide target="streak"/>
    <clip name="leave" when="IsLeaving" length="0.25"/>
    <clip name="walk" when="IsWalking" length="1" loop="true">
      <track target="arm" y="8"/> <event time="0.5" name="step"/>
    </clip>
    <clip name="idle" auto="true" length="1" loop="true"/>
    <clip name="swing" beats="0, 0.25, 1" ease="linear">
      <track target="arm" turn="0, 100, 40" x="0, 1, 0.5:2, 6"/> <track target="streak" opacity="1"/>
      <event time="1" name="end"/> <event time="0" name="start"/> <event time="0.25" name="hit"/>
    </clip>
  </object></template></templates>)";

class ClipPlayerTest : public testing::Test {
protected:
    ClipPlayerTest() {
        templates_.LoadText(kDoll, "doll.xml");
        Object& doll = templates_.Instantiate("Doll", scene_.root());
        player_ = doll.Get<ClipPlayer>();
        arm_ = doll.Find("arm");
        listening_ =
            player_->on_event.Subscribe([this](const std::string& name) { events_.push_back(name); });
    }

    // An eighth of a second is exact in binary, so times add up without rounding and can be
    // compared for equality. Other spans are rounded up to a whole frame.
    void Run(double seconds, bool drawn = true) {
        constexpr double kFrame = 0.125;
        for (double done = 0; done < seconds; done += kFrame) {
            scene_.Update(kFrame);
            if (drawn) scene_.BeforeDraw();
            scene_.EndFrame();
        }
    }

    Templates templates_;
    Scene scene_;
    ClipPlayer* player_ = nullptr;
    Object* arm_ = nullptr;
    std::vector<std::string> events_;
    // Declared last and so destroyed first: the callback writes to events_, which must outlive the
    // subscription.
    Subscription listening_;
};

TEST_F(ClipPlayerTest, KeysFollowBeatsOrTheirOwnTimesAndLeaveTheRestTransformAlone) {
    const Pose& streak = player_->object().Find("streak")->pose;
    EXPECT_EQ(streak.opacity, 0);
    player_->Play("swing");
    Run(0.125);
    EXPECT_DOUBLE_EQ(arm_->pose.turn, 50);
    EXPECT_DOUBLE_EQ(arm_->pose.offset.x, 0.5);
    EXPECT_EQ(streak.opacity, 1);
    Run(0.625);
    EXPECT_DOUBLE_EQ(arm_->pose.offset.x, 4);
    EXPECT_EQ(arm_->position, Vec2(5, 0));

    player_->Play("idle");
    Run(0.125);
    EXPECT_EQ(arm_->pose.turn, 0);
    EXPECT_EQ(streak.opacity, 0);
}

TEST_F(ClipPlayerTest, UndrawnFramesPoseNothingButTheEnd) {
    player_->Play("swing");
    Run(0.5, false);
    // Had it been drawn, the arm would stand at 80 here, a third of the way from 100 at 0.25 s to
    // 40 at 1 s.
    EXPECT_EQ(arm_->pose.turn, 0);
    Run(0.5, false);
    EXPECT_FALSE(player_->IsPlaying());
    EXPECT_EQ(arm_->pose.turn, 40);
}

TEST_F(ClipPlayerTest, EventsFireOnceAtAnySpeedAndOnceInEachLoop) {
    for (const double speed : {1.0, 3.0, 1000.0}) {
        events_.clear();
        player_->Play("swing", speed);
        // At speed 1000 the first frame alone covers 125 s of clip time, so it must pass all three
        // events and stop at the end.
        Run(2);
        EXPECT_THAT(events_, ElementsAre("start", "hit", "end")) << speed;
    }
    events_.clear();
    player_->Play("walk", 24);
    // One frame at speed 24 covers three seconds, which is three loops with a step in each.
    Run(0.125);
    EXPECT_THAT(events_, ElementsAre("step", "step", "step"));
}

TEST_F(ClipPlayerTest, AListenerMayChangeTheClipOrDestroyTheObject) {
    auto switching = player_->on_event.Subscribe([this](const std::string&) { player_->Play("idle"); });
    player_->Play("swing", 1000);
    // The start event switches to idle within the same frame that would have reached hit and end,
    // so neither may follow.
    Run(0.125);
    EXPECT_TRUE(player_->IsPlaying("idle"));

    switching = player_->on_event.Subscribe([this](const std::string&) { player_->object().Destroy(); });
    player_->Play("swing", 1000);
    Run(0.25);
    EXPECT_THAT(events_, ElementsAre("start", "start"));
}

TEST_F(ClipPlayerTest, FadingAgainToTheRunningClipRestartsNeitherClipNorFade) {
    for (int frame = 0; frame < 3; ++frame) {
        player_->CrossFade("walk", 0.5);
        Run(0.125);
    }
    // Three frames are 0.375 s of the 0.5 s fade, which carries the arm three quarters of the way
    // to 8. A restart at each call would leave the time at 0.125.
    EXPECT_DOUBLE_EQ(player_->time(), 0.375);
    EXPECT_DOUBLE_EQ(arm_->pose.offset.y, 6);
}

TEST_F(ClipPlayerTest, APausedClipStillPlaysAndUnknownNamesAreIgnored) {
    player_->Play("swing");
    player_->Pause("swing");
    player_->Play("missing");
    Run(2);
    EXPECT_TRUE(player_->IsPlaying("swing"));
    EXPECT_EQ(player_->current_clip(), "swing");

    player_->Stop("missing");
    EXPECT_EQ(player_->current_clip(), "");
    player_->Resume("swing");
    Run(1);
    EXPECT_FALSE(player_->IsPlaying());
}

TEST_F(ClipPlayerTest, ACompletedLoopGivesWayToTheQueuedClip) {
    player_->Play("walk");
    // Walk is now 0.375 s into its third loop, so 0.625 s remain before the queued clip may start.
    Run(2.375);
    player_->Complete("walk");
    player_->CompleteAndPlay("swing");
    Run(0.5);
    EXPECT_TRUE(player_->IsPlaying("walk"));
    Run(0.125);
    EXPECT_TRUE(player_->IsPlaying("swing"));
}

TEST_F(ClipPlayerTest, StoppedGameTimeHoldsAClipUnlessItIgnoresTheScale) {
    scene_.time().scale = 0;
    Run(0.25);
    EXPECT_EQ(player_->time(), 0);
    player_->ignore_time_scale = true;
    Run(0.25);
    EXPECT_EQ(player_->time(), 0.25);
}

TEST_F(ClipPlayerTest, ParametersChooseTheClipAndHidingForgetsThem) {
    player_->SetBool("IsWalking", true);
    EXPECT_TRUE(player_->IsPlaying("walk"));
    player_->SetBool("IsLeaving", true);
    Run(0.5);
    // Leave ran out after 0.25 s but stays the chosen clip, so this change starts nothing.
    player_->SetBool("IsWalking", false);
    EXPECT_FALSE(player_->IsPlaying());

    player_->SetVisible(false);
    player_->SetVisible(true);
    // Were IsLeaving still set, leave would remain the choice and idle would not come back.
    player_->SetBool("IsWalking", false);
    EXPECT_TRUE(player_->IsPlaying("idle"));
}

TEST_F(ClipPlayerTest, AFaultyClipNamesItsFile) {
    int number = 0;
    for (const std::string_view inside : {
             "<track target='missing' x='1'/>",
             "<track x='1,,2'/>",
             "<track x='0, 1 wobbly'/>",
             "<track x='0.5:0, 0.2:1'/>",
             "<track trun='1'/>",
             "<event time='2' name='late'/>",
         }) {
        const std::string name = fmt::format("Bad{}", ++number);
        templates_.LoadText(fmt::format("<templates><template name='{}'><object><clip name='a' length='1'>{}"
                                        "</clip></object></template></templates>",
                                        name, inside),
                            "bad.xml");
        // The faults surface when the template is instantiated, not when its text is loaded, and
        // must still carry the name given to LoadText.
        EXPECT_THAT([&] { templates_.Instantiate(name, scene_.root()); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("bad.xml")))
            << inside;
    }
}

}  // namespace
}  // namespace ember
