/*
 * Gives rendering tests a small engine whose world units map one to one onto screen pixels, so a
 * test can name a point in the world and read back the colour drawn there. The constructor writes
 * a sheet into a temporary folder, sizes the main screen and loads the sheet before it sets the
 * camera. A test then adds content through Make or Show and reads it through At or Count, which
 * each take a new screenshot.
 */
#pragma once

#include <gtest/gtest.h>

#include "base/files.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "tests/support/temporary_folder.h"

namespace ember {

// A drawable that paints whatever a test tells it to.
struct Sketch : Drawable {
    explicit Sketch(std::function<void(const Painter&)> paint) : paint(std::move(paint)) {}
    void Draw(const Painter& painter) override { paint(painter); }

    std::function<void(const Painter&)> paint;
};

// An engine with a few plain drawings, on a screen of 90 by 160 pixels. Its camera shows a unit as a
// pixel, with the origin in the middle.
class Stage : public testing::Test {
protected:
    static constexpr std::uint32_t kBlack = 0xff000000;
    static constexpr std::uint32_t kWhite = 0xffffffff;
    static constexpr std::uint32_t kRed = 0xffff0000;
    static constexpr std::uint32_t kGreen = 0xff00ff00;
    static constexpr std::uint32_t kBlue = 0xff0000ff;

    Stage() {
        WriteFile(folder.path() / "art/test.xml", R"(<sheet atlas="test">
            <sprite name="white" size="2000 2000"><rect width="2000" height="2000" fill="#fff"/></sprite>
            <sprite name="quarters" size="20 20">
              <rect width="10" height="10" fill="#f00"/><rect x="10" width="10" height="10" fill="#0f0"/>
              <rect y="10" width="10" height="10" fill="#00f"/><rect x="10" y="10" width="10" height="10" fill="#fff"/>
            </sprite>
            <sprite name="frame" size="12 12" border="4">
              <rect width="12" height="12" fill="#f00"/><rect x="4" y="4" width="4" height="4" fill="#00f"/>
            </sprite>
          </sheet>)");
        Screen::main().Resize(90, 160);
        SpriteLibrary::main().Load(folder.path());
        // Half the screen's height: 80 units above and below the origin cover 160 pixels.
        camera.orthographic_size = 80;
    }
    ~Stage() override { Screen::main().Resize(540, 960); }

    Object& Make(const std::string& body) {
        // The counter gives each call a template name of its own, so a second Make in one test
        // does not load the first name again.
        const std::string name = "Made" + std::to_string(++made_);
        Templates::main().LoadText(
            "<templates><template name='" + name + "'>" + body + "</template></templates>", "made.xml");
        return Templates::main().Instantiate(name, root);
    }
    Sketch& Show(std::function<void(const Painter&)> paint) {
        return root.AddChild("sketch").Add<Sketch>(std::move(paint));
    }
    static const Sprite& Art(std::string_view name) { return SpriteLibrary::main().Get(name); }

    // The pixel under a point of the world, in a new screenshot.
    std::uint32_t At(double x, double y) {
        const Vec2 point = camera.WorldToScreen({x, y});
        const Pixmap& shot = engine.Screenshot();
        // Screen points count up from the bottom and pixmap rows down from the top: the world
        // point (0, 10) is at (45, 90) on the screen and so in column 45, row 70.
        return shot.At(static_cast<int>(point.x), static_cast<int>(shot.height - point.y));
    }
    long Count(std::uint32_t pixel) { return std::ranges::count(engine.Screenshot().pixels, pixel); }

    TemporaryFolder folder;
    Engine engine{{}};
    // Both references point into the engine's scene, so the engine has to be declared before them.
    Object& root = engine.scene().root();
    Camera& camera = root.AddChild("camera").Add<Camera>();

private:
    int made_ = 0;
};

}  // namespace ember
