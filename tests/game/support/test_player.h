#pragma once

#include <string>

#include "game/server/player_table.h"
#include "game/ui/ui_assistant.h"
#include "tests/game/support/test_app.h"

namespace ember {

// The real game with a guest signed in and loaded. There is no fight and no main screen: a test opens the
// pages that it needs.
class PlayerTest : public AppTest {
protected:
    using Fault = FaultTransport::Fault;

    PlayerTest() { SignIn(); }

    // Kills the game, mends the line, and starts again as the same player.
    void Restart();
    // Lets a long time pass in few frames.
    void Skip(double seconds);

    // The player's column as the service holds it, as JSON; "null" when it is missing.
    std::string Stored(PlayerTable table, const std::string& column);
    void SetStored(PlayerTable table, const std::string& column, const std::string& json);

    // Null unless it is open.
    template <class T>
    static T* Opened() {
        return UIAssistant::main().FindOpen<T>();
    }
    // Clicks the first shown button of that name; nothing happens while it is disabled.
    static void Tap(const Page* page, std::string_view button);

private:
    void SignIn();
};

}  // namespace ember
