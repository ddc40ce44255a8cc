#pragma once

#include <functional>
#include <string_view>

#include "tools/playtest/driver.h"

namespace ember::playtest {

// Touches the screen at a person's pace. A new chapter or a pop-up can take any page away at any moment, so
// nothing here fails: it tells whether it could be done.
class Hands {
public:
    explicit Hands(Driver& driver) : driver_(driver) {}

    static bool Sees(std::string_view path);

    // Taps the first match that is enabled and within reach.
    bool Tap(std::string_view path);
    bool Tap(const Object& object);
    bool TapInWorld(std::string_view path);
    // Turns the wheel one notch over a list: down, or up.
    bool Scroll(std::string_view path, bool up = false);
    // Drags from the object by that much, as a finger pulls a slider.
    bool Slide(std::string_view path, Vec2 by);
    // Waits, for no longer than an advertisement or a summon's show takes.
    bool Await(std::string_view path);
    // Waits until the condition holds, for no longer than that, and then a moment more.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    // Closes whatever lies over the main screen, taking the rewards that it offers.
    void ReturnToMainScreen();
    // Closes pop-ups until that page is on top again, or gone.
    void ReturnTo(std::string_view page);

private:
    void Touch(Vec2 point);
    void Dismiss(const Object& page);

    Driver& driver_;
};

}  // namespace ember::playtest
