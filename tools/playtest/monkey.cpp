// A player without a plan, to shake out crashes.
#include "base/numbers.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/widgets.h"
#include "engine/engine.h"
#include "engine/render/screen.h"
#include "tools/playtest/driver.h"

namespace ember::playtest {
namespace {

// Besides plain words, these try a lone space, several scripts, emoji, broken placeholders,
// quotes, unclosed markup and a text of great length.
const char* const kTexts[] = {
    "Ember",    "monkey42",
    " ",        "용사",
    "ゆうしゃ", "勇者",
    "🔥🔥",     "{0} %s {1",
    "'; --",    "<color=#ff0000><size=900>x",
    "a\"b\\",   "a very long line that goes on and on, well past the end of any field on the screen",
};

// Each choice draws from the driver's own random numbers, so the seed decides the sequence. Adding
// or removing a draw changes all the choices after it.
class Monkey {
public:
    explicit Monkey(Driver& driver) : driver_(driver), random_(driver.random()) {}

    void Act() {
        // Each chance applies to what the earlier ones left. With a field in focus, 60% of turns
        // type, 0.8% (0.4 × 0.02) go back and the other 39.2% pick a point.
        if (Input::main().text_area && Chance(0.6)) {
            Type();
        } else if (Chance(0.02)) {
            driver_.PressKey(Key::back);
        } else if (const Vec2 point = Chance(0.06) ? Anywhere() : OnSomeControl(); !WouldQuit(point)) {
            // A point that would end the program is dropped, but the turn still waits and counts.
            Touch(point);
        }
        // Mostly too quick for what it started to finish, which is where the faults are.
        driver_.Wait(Chance(0.1) ? random_.Real(0.5, 2) : random_.Real(0, 0.3));
    }

private:
    bool Chance(double probability) { return random_.Real() < probability; }

    Vec2 Anywhere() { return Screen::main().size() * Vec2{random_.Real(), random_.Real()}; }

    Vec2 OnSomeControl() {
        auto controls = Scene::main().root().GetAllInChildren<Control>();
        while (!controls.empty()) {
            // The pick is swapped to the end and popped, so no control is tried twice and the loop
            // must end.
            std::swap(controls[random_.Integer(0, std::ssize(controls))], controls.back());
            const Control& control = *controls.back();
            controls.pop_back();
            if (!control.TakesTouches()) continue;
            // One probe each: under a pop-up most controls are covered, and a thorough search of them is
            // slow.
            const Rect area = VisibleRect(control.object());
            if (area.empty()) continue;
            // The point is drawn from the visible part only, then moved from canvas to screen,
            // where HitsAt works.
            const Vec2 point = CanvasToScreen(area.min + area.size() * Vec2{random_.Real(), random_.Real()});
            const std::vector<Object*> hits = HitsAt(point);
            // A hit on something in front, even on a child with its own handler, rejects this
            // control.
            if (!hits.empty() && hits.front() == &control.object()) return point;
        }
        // With no control reachable, a blind touch still keeps the run going.
        return Anywhere();
    }

    bool WouldQuit(Vec2 point) {
        const std::vector<Object*> hits = HitsAt(point);
        return !hits.empty() && driver_.game().ConfirmsQuit(*hits.front());
    }

    void Touch(Vec2 point) {
        // One touch in ten is a drag, and half of those fling; of the taps, 8% are held.
        if (Chance(0.1)) {
            const Vec2 to = Anywhere();
            driver_.Drag(point, to, Chance(0.5));
        } else {
            driver_.Tap(point, Chance(0.08) ? random_.Real(0.3, 1.5) : 0);
        }
    }

    void Type() {
        if (Chance(0.7)) return driver_.Type(kTexts[random_.Integer(0, std::size(kTexts))]);
        driver_.PressKey(Chance(0.5) ? Key::enter : Key::backspace);
    }

    Driver& driver_;
    Random& random_;
};

void RunMonkey(Driver& driver, const Arguments& args) {
    Monkey monkey(driver);
    for (int left = Saturate(args.Number(0)); left > 0; --left) {
        monkey.Act();
        // This turn is already spent, hence the minus one: if 5 were asked for and the second
        // quits, left is 4 and 3 are reported.
        if (!Engine::main().running()) Fail("the game quit with {} taps to go", left - 1);
    }
}

const Commands kCommands{{"monkey TAPS", RunMonkey}};

}  // namespace
}  // namespace ember::playtest
