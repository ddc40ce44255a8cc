// Commands that do what a player's hands do. Their coordinates are a screenshot's: pixels, with y down.
#include "engine/canvas/layout.h"
#include "engine/render/screen.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/paths.h"

namespace ember::playtest {
namespace {

constexpr double kWheelSettleSeconds = 0.25;

void Tap(Driver& driver, const Arguments& args) {
    // Serves both `tap` and `hold`: without a second argument the finger is held for 0 seconds.
    driver.Tap(RequireTouchPoint(args[0], Gesture::tap), args.NumberOr(1, 0));
}

void TapAt(Driver& driver, const Arguments& args) {
    // Input counts y from the bottom, so on a screen 960 high a y of 100 becomes 860.
    const Vec2 point(args.Number(0), Screen::main().height() - args.Number(1));
    if (!Rect{{}, Screen::main().size()}.Contains(point)) Fail("that is off screen");
    driver.Tap(point);
}

void TapFirst(Driver& driver, const Arguments& args) {
    // TouchPoint relies on current boxes and does not update them itself, as RequireTouchPoint
    // does.
    UpdateLayouts();
    for (const Object* object : FindShown(args[0])) {
        // Matches that are disabled or out of reach are passed over, so the first usable one in
        // search order is tapped.
        if (!IsEnabled(*object)) continue;
        if (const auto point = TouchPoint(*object, Gesture::tap)) return driver.Tap(*point);
    }
    Fail("no {} is enabled and within reach", args[0]);
}

void Drag(Driver& driver, const Arguments& args) {
    const Vec2 from = RequireTouchPoint(args[0], Gesture::drag);
    // DY is negated for the same reason as in TapAt: a drag of 0 100 moves the pointer 100 pixels
    // down the screen.
    driver.Drag(from, from + Vec2(args.Number(1), -args.Number(2)));
}

void Wheel(Driver& driver, const Arguments& args) {
    // A wheel turn carries no place of its own, so the pointer has to be there first.
    Input::main().PointerMove(RequireTouchPoint(args[0], Gesture::drag));
    Input::main().Wheel({0, -args.Number(1)});
    // Neither input call above steps a frame; this wait lets the game act on them before the next
    // command.
    driver.Wait(kWheelSettleSeconds);
}

void RequireFocus() {
    // Fails here rather than let the typing go nowhere unnoticed.
    if (!Input::main().text_area) Fail("no text field has the focus");
}

void Type(Driver& driver, const Arguments& args) {
    RequireFocus();
    driver.Type(args[0]);
}

void PressEditingKey(Driver& driver, const Arguments& args) {
    static const std::map<std::string, Key> kKeys{
        {"enter", Key::enter}, {"backspace", Key::backspace}, {"delete", Key::erase}, {"left", Key::left},
        {"right", Key::right}, {"home", Key::home},           {"end", Key::end},
    };
    // Tested before the focus, so a misspelt name is reported as such even when no field is
    // active.
    if (!kKeys.contains(args[0])) Fail("there is no key \"{}\"", args[0]);
    RequireFocus();
    driver.PressKey(kKeys.at(args[0]));
}

const Commands kCommands{
    {"tap PATH", Tap},
    {"hold PATH SECONDS", Tap},
    {"tap-at X Y", TapAt},
    {"tap-first PATH", TapFirst},
    {"drag PATH DX DY", Drag},
    {"wheel PATH NOTCHES", Wheel},
    {"type TEXT", Type},
    {"key NAME", PressEditingKey},
    {"back", [](Driver& driver, const Arguments&) { driver.PressKey(Key::back); }},
};

}  // namespace
}  // namespace ember::playtest
