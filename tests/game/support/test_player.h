#pragma once

#include <string>
#include <string_view>

#include "game/ui/ui_assistant.h"
#include "tests/game/support/test_app.h"

namespace ember {

// The real game with a guest signed in and loaded. There is no fight and no main screen: a test opens the
// pages that it needs.
class PlayerTest : public AppTest {
protected:
    PlayerTest() { SignIn(); }

    // Kills the game, mends the line, and starts again as the same player.
    void Restart();
    // Lets a long time pass in few frames.
    void Skip(double seconds);

    // Null unless it is open.
    template <class T>
    static T* Opened() {
        return UIAssistant::main().FindOpen<T>();
    }
    // Clicks the first shown button of that name; nothing happens while it is disabled.
    static void Tap(const Page* page, std::string_view button);
    // A page of the cache by its name, open or not.
    static Page* PageNamed(const std::string& name) { return UIAssistant::main().pages().at(name).get(); }
    // Waits for the page to be open, taps the button and lets half a second pass.
    void Press(const std::string& page, std::string_view button);

private:
    void SignIn();
};

}  // namespace ember
