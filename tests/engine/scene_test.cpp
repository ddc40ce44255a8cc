/*
 * Drives a scene by hand, frame by frame, and checks when component hooks, coroutine routines and
 * tweens run. Step calls Update and then EndFrame with a chosen frame length, so the timing is
 * exact. Hooks and routines append words to one shared string, and comparing the whole string
 * catches a step that is absent, repeated or out of order. Several cases turn on what becomes of a
 * routine when its owner is destroyed or hidden.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "base/scope_guard.h"
#include "engine/animation/tween.h"
#include "engine/routine/future.h"
#include "tests/support/expect_errors.h"

namespace ember {
namespace {

// Writes a word into a shared diary for each of its hooks.
struct Diarist : Component {
    explicit Diarist(std::string& diary) : diary(diary) {}
    void OnCreate() override { diary += "create "; }
    void OnEnable() override { diary += "enable "; }
    void OnStart() override { diary += "start "; }
    void OnUpdate() override { diary += "update "; }
    void OnLateUpdate() override { diary += "late "; }
    void OnDisable() override { diary += "disable "; }
    void OnDestroy() override { diary += "destroy "; }
    std::string& diary;
};

class SceneTest : public testing::Test {
protected:
    void Step(int frames = 1, double seconds = 0.1) {
        for (int i = 0; i < frames; ++i) {
            scene.Update(seconds);
            scene.EndFrame();
        }
    }

    // Declared before the scene and so destroyed after it: components and routines keep references
    // and pointers to this string.
    std::string diary;
    Scene scene;
    Component& owner = scene.root().AddChild("owner").Add<Component>();
};

TEST_F(SceneTest, HooksFollowTheInheritedActiveFlag) {
    Object& parent = scene.root().AddChild("parent", false);
    const Ref<Diarist> child = parent.AddChild("child").Add<Diarist>(diary);
    Step();
    // Under an inactive parent not even OnCreate runs; it waits for the first activation.
    EXPECT_EQ(diary, "");
    parent.SetActive(true);
    Step();
    parent.SetActive(false);
    Step();
    parent.SetActive(true);
    Step();
    parent.Destroy();
    // Create and start come once, while enable and disable follow each change of the flag. No Step
    // follows Destroy, so the last two words are written within that call.
    EXPECT_EQ(diary, "create enable start update late disable enable update late disable destroy ");
    EXPECT_FALSE(child);
    // A Ref to a destroyed component tests false, and using it throws instead of reaching freed
    // memory.
    EXPECT_THROW(child->visible(), std::logic_error);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPosition) {
    Object& parent = scene.root().AddChild("parent");
    parent.position = {10, 0};
    parent.scale = {2, 2};
    owner.object().position = {14, 6};
    owner.object().SetParent(parent);
    // The new local position is the offset from the parent divided by its scale: (14 - 10) / 2 = 2
    // and 6 / 2 = 3.
    EXPECT_EQ(owner.object().position, Vec2(2, 3));
    EXPECT_THROW(parent.SetParent(owner.object()), std::logic_error);
}

Task<int> Answer() {
    co_await Seconds(0.3);
    co_return 42;
}

Routine Tour(std::string* diary) {
    const auto note = [diary](std::string_view what) {
        *diary += fmt::format("{}@{} ", what, Time::main().frame);
    };
    note("begin");
    co_await Until([] { return true; });
    note("until");
    co_await WaitWithDelay([] { return true; });
    note("held");
    co_await EndOfFrame();
    note("end");
    note(std::to_string(co_await Answer()));
    // Nobody ever answers this future, so only the timeout can end the wait.
    note((co_await WithTimeout(Future<int>(), 0.15)) ? "answer" : "timeout");
}

TEST_F(SceneTest, WaitsEndOnTheRightFrames) {
    const RoutineHandle tour = owner.Start(Tour(&diary));
    Step(7);
    // With frames of 0.1 s, a condition that already holds costs no frame, while WaitWithDelay
    // costs one. The end of frame 1 is still frame 1, 0.3 s take three frames up to 4, and 0.15 s
    // are over only at the second frame, 6.
    EXPECT_EQ(diary, "begin@0 until@0 held@1 end@1 42@4 timeout@6 ");
    EXPECT_FALSE(tour.running());
}

// The text is taken by value, so the coroutine has its own copy and does not depend on the
// caller's temporary.
Routine Note(std::string* diary, std::string what) {
    *diary += what;
    co_return;
}

Routine DestroyOwner(Ref<Component> owner, std::string* diary, bool nested) {
    // Lives in the coroutine's frame, so "unwound" is written when that frame is destroyed, even
    // though the body never reaches its end.
    const ScopeGuard guard([diary] { *diary += "unwound "; });
    co_await NextFrame();
    owner->object().Destroy();
    *diary += "after ";
    if (nested) co_await Note(diary, "nested ");
    co_await Until([] { return true; });
    *diary += "never ";
}

Routine Watch(Ref<Component> watched, std::string* diary) {
    co_await Until([watched] { return !watched; });
    *diary += "gone ";
}

TEST_F(SceneTest, ARoutineThatDestroysItsOwnerStopsAtItsNextWait) {
    // Awaiting a nested routine is a wait too: its body never runs.
    for (const bool nested : {false, true}) {
        Component& doomed = scene.root().AddChild("doomed").Add<Component>();
        diary.clear();
        doomed.Start(DestroyOwner(doomed, &diary, nested));
        // Started on the scene, not on the doomed component, so it outlives the owner and can
        // report that it is gone.
        scene.Start(Watch(doomed, &diary));
        Step(2);
        EXPECT_EQ(diary, "after unwound gone ") << nested;
        EXPECT_EQ(scene.scheduler().count(), 0);
        // The root and the fixture's own "owner" are what remains.
        EXPECT_EQ(scene.object_count(), 2);
    }
}

Routine Expect(Future<int> answer, std::string* diary) {
    if (co_await answer == 0) throw std::runtime_error("boom");
    *diary += "answered ";
}

TEST_F(SceneTest, LateAnswersAndExceptionsTouchOnlyTheirOwnRoutine) {
    const ExpectErrors errors("boom");
    const Future<int> late, bad;
    owner.Start(Expect(late, &diary));
    scene.Start(Expect(bad, &diary));
    scene.Start(Expect(late, &diary));
    owner.SetVisible(false);
    late.Set(1);
    bad.Set(0);
    Step();
    // Of three routines one writes: the first belongs to the hidden owner, and the second throws
    // on its answer of 0. Its exception must not keep the third from getting its answer.
    EXPECT_EQ(diary, "answered ");
}

TEST_F(SceneTest, TweensLandExactlyOrAreKilledWithoutCompleting) {
    double value = 0;
    const auto start = [&] {
        return TweenValue(owner, 0.1, 0.7, {0.25, Ease::out_back, [&] { diary += "done "; }},
                          [&](double now) { value = now; });
    };
    start();
    Step(3);
    // Compared exactly, since the last step has to land on the target itself. Three frames make
    // 0.3 s, which is past the 0.25 s of the tween, and the easing overshoots 0.7 on the way.
    EXPECT_EQ(value, 0.7);
    const Tween killed = start();
    KillAllTweens();
    Step(3);
    EXPECT_FALSE(killed.running());
    // One "done" for two tweens: killing the second must not call its completion.
    EXPECT_EQ(diary, "done ");
}

TEST_F(SceneTest, ASuspendCountsInRealTimeOnly) {
    Step(1, 3600);
    EXPECT_EQ(scene.time().unscaled_now, 3600);
    // A frame that lasted an hour counts in full on the unscaled clock, while the game's own clock
    // moves by less than a second.
    EXPECT_LT(scene.time().now, 1);
}

}  // namespace
}  // namespace ember
