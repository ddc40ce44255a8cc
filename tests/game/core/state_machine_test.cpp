/*
 * Runs a StateMachine on a bare scene, with states that take a second to enter and write "<name"
 * at the start and "name>" at the end into a shared diary. The diary's order shows which entries
 * overlapped, which waited and which were cut short.
 */
#include "game/core/state_machine.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"

namespace ember {
namespace {

// Takes a second to enter.
struct SlowState : State {
    SlowState(std::string name, std::string& diary, bool holds)
        : name(std::move(name)), diary(diary), holds(holds) {}

    bool HoldsTransitions() const override { return holds; }
    Routine OnEnter() override {
        diary += "<" + name;
        co_await Seconds(1);
        diary += name + ">";
    }

    std::string name;
    std::string& diary;
    bool holds;
};

TEST(StateMachine, FinishesOneEntryBeforeTheNextUnlessItWaitsForThePlayer) {
    std::string diary;
    Scene scene;
    StateMachine<int> machine(scene.root().AddChild("app").Add<Component>());
    machine.Register(1, std::make_unique<SlowState>("a", diary, true));
    machine.Register(2, std::make_unique<SlowState>("b", diary, false));
    // All four keys are asked for at once. The first state holds transitions, so "<aa>" is
    // complete before b starts; b does not, so the second a enters while b is under way. Key 9 is
    // not registered and leaves no trace.
    for (const int key : {1, 2, 9, 1}) machine.Run(key);
    for (int frame = 0; frame < 40; ++frame) {
        scene.Update(0.1);
        scene.EndFrame();
    }
    EXPECT_EQ(diary, "<aa><b<ab>a>");
    EXPECT_EQ(machine.CurrentKey(), 1);
    EXPECT_FALSE(machine.IsChanging());
}

TEST(StateMachine, GoesOnAfterItsOwnerStoppedATransitionMidway) {
    std::string diary;
    Scene scene;
    Component& owner = scene.root().AddChild("app").Add<Component>();
    StateMachine<int> machine(owner);
    machine.Register(1, std::make_unique<SlowState>("a", diary, true));
    machine.Register(2, std::make_unique<SlowState>("b", diary, true));
    const auto step = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            scene.Update(0.1);
            scene.EndFrame();
        }
    };
    machine.Run(1);
    step(2);
    // Stops the entry after 0.2 of its second, so "a>" is never written. Since this state holds
    // transitions, a machine that still took it for entering would never let state 2 in.
    owner.StopAllRoutines();
    EXPECT_FALSE(machine.IsChanging());

    machine.Run(2);
    step(20);
    EXPECT_EQ(diary, "<a<bb>");
    EXPECT_EQ(machine.CurrentKey(), 2);
    EXPECT_FALSE(machine.IsChanging());
}

}  // namespace
}  // namespace ember
