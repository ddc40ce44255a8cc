#pragma once

#include "tests/game/support/test_app.h"

namespace ember {

// The real start-up, played by a patient guest who takes whatever way on the screen offers.
class StartUpTest : public AppTest {
protected:
    static constexpr const char* kNickname = "Patient";
    static constexpr int kStoredGems = 4321;

    // Launches the game, again whenever it quits, until the play state begins. Fails when the screen offers
    // nothing for too long.
    testing::AssertionResult PlayUntilInGame(platform::Transport& transport);
    // Leaves a killed game whose player has seen the intro and owns kStoredGems.
    void StorePlayer(platform::Transport& transport);
    void ExpectStoredPlayer();

    int messages_seen_ = 0;

private:
    void TakeTheWayOn();

    std::string stored_player_;
};

}  // namespace ember
