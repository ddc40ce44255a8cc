/*
 * Gives canvas tests a running engine, the built theme and a simulated pointer. Show builds a
 * canvas from markup and runs a frame; the pointer helpers then feed input in canvas units and
 * step the engine, so its effects can be checked as soon as they return. Listeners write to a
 * shared events list, which TakeEvents empties between checks.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/widgets.h"
#include "engine/engine.h"
#include "engine/render/screen.h"
#include "tests/support/temporary_folder.h"

namespace ember {

// GoogleTest finds this by argument-dependent lookup and uses it to print rectangles in failure
// messages.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.min.x << "," << rect.min.y << " to " << rect.max.x << "," << rect.max.y;
}

// An engine with the game's theme and a canvas. Points are canvas units from its middle.
class CanvasStage : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    CanvasStage() {
        Templates::main().LoadFolder(BuiltContentFolder() / "templates/theme");
        std::filesystem::create_directory(art_.path() / "art");
        // Without the recursive option, copy takes the files directly inside art/ui and puts them
        // straight into the temporary art folder.
        std::filesystem::copy(BuiltContentFolder() / "art/ui", art_.path() / "art");
        SpriteLibrary::main().Load(art_.path());
    }
    // The screen is shared between tests, so a size set by one must not reach the next.
    ~CanvasStage() override { Screen::main().Resize(540, 960); }

    static void Define(const std::string& name, const std::string& body) {
        // Errors in made-up templates carry the name "made.xml", which the layout tests look for.
        Templates::main().LoadText(
            "<templates><template name='" + name + "'>" + body + "</template></templates>", "made.xml");
    }

    // Takes the place of what was shown before.
    void Show(const std::string& body) {
        if (canvas) canvas->Destroy();
        // A new number per call gives each canvas its own template name: Canvas1, Canvas2 and so
        // on.
        const std::string name = "Canvas" + std::to_string(++shown_);
        Define(name, "<canvas>" + body + "</canvas>");
        canvas = Templates::main().Instantiate(name, engine.scene().root());
        Step();
    }

    Object& Find(std::string_view path) { return *Ref(canvas->Find(path)); }
    template <class T>
    T& Get(std::string_view path) {
        return *Ref(Find(path).Get<T>());
    }
    Rect AreaOf(std::string_view path) {
        // Brings rectangles up to date first, so a test can change a size or text and measure
        // without stepping a frame.
        UpdateLayouts();
        return Get<RectTransform>(path).WorldRect();
    }

    void Step(int frames = 1) {
        while (frames-- > 0) engine.Step(kFrame);
    }
    void Press(Vec2 point) {
        Input::main().PointerDown(CanvasToScreen(point));
        Step();
    }
    void MoveTo(Vec2 point, int frames = 1) {
        const Vec2 from = Input::main().pointer();
        for (int frame = 1; frame <= frames; ++frame) {
            // Moves in equal parts along a straight line: four frames reach 1/4, 1/2, 3/4 and the
            // full way. Multiplying by 1.0 first avoids integer division.
            Input::main().PointerMove(Lerp(from, CanvasToScreen(point), 1.0 * frame / frames));
            Step();
        }
    }
    void Release() {
        Input::main().PointerUp(Input::main().pointer());
        Step();
    }
    void Tap(Vec2 point) {
        Press(point);
        Release();
    }
    void TapOn(std::string_view path) { Tap(AreaOf(path).centre()); }

    // Notes the name of each of these buttons in `events` when it is clicked.
    void Watch(std::initializer_list<std::string> buttons) {
        for (const std::string& name : buttons) {
            // The name is captured by copy because the initializer list is gone once Watch
            // returns.
            subscriptions += Get<Button>(name).clicked.Subscribe([this, name] { events.push_back(name); });
        }
    }
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    Engine engine{{}};
    Ref<Object> canvas;
    // Declared after events and engine and so destroyed before them, while the vector and widgets
    // the listeners use still exist.
    Subscriptions subscriptions;

private:
    TemporaryFolder art_;
    int shown_ = 0;
};

}  // namespace ember
