/*
 * Signs a guest in through one routine and then plays by clicking buttons found by name. A press
 * waits for its page to open before the click, and lets frames pass after it so that the effects
 * can show.
 */
#include "tests/game/support/test_player.h"

#include "engine/canvas/button.h"
#include "game/data/chart_assistant.h"
#include "game/flow/loading_state.h"
#include "game/server/back_end_assistant.h"

namespace ember {
namespace {

// Skipping 60 seconds takes 240 of these frames.
constexpr double kLongFrame = 0.25;

// The three steps run strictly in turn. A failed login is reported but does not end the routine.
Routine LoadGuest() {
    EXPECT_TRUE(co_await BackEndAssistant::main().Login(LoginType::Guest));
    co_await ChartAssistant::main().SetupAsync();
    co_await LoadPlayer();
}

}  // namespace

void PlayerTest::SignIn() {
    const RoutineHandle loading = BackEndAssistant::main().Start(LoadGuest());
    EXPECT_TRUE(WaitUntil([&] { return !loading.running(); }));
}

void PlayerTest::Restart() {
    Launch();
    SignIn();
}

void PlayerTest::Skip(double seconds) {
    for (double skipped = 0; skipped < seconds; skipped += kLongFrame) Step(kLongFrame);
}

void PlayerTest::Tap(const Page* page, std::string_view button) {
    ASSERT_TRUE(page) << "the page of " << button << " is not open";
    for (Button* candidate : page->object().GetAllInChildren<Button>()) {
        // Returning here keeps the failure below for the case where no button has the name.
        if (candidate->object().name == button) return candidate->Click();
    }
    ADD_FAILURE() << button << " is not shown";
}

void PlayerTest::Press(const std::string& page, std::string_view button) {
    ASSERT_TRUE(WaitUntil([&] { return PageNamed(page)->state() == Page::State::Opened; })) << page;
    Tap(PageNamed(page), button);
    Wait(0.5);
}

}  // namespace ember
