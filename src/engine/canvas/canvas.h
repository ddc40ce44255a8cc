#pragma once

#include <string>
#include <vector>

#include "base/signal.h"
#include "engine/canvas/axis.h"
#include "engine/render/drawable.h"
#include "engine/scene/object.h"

namespace ember {

// The root of the interface. It brings its own camera and fills what that sees: 1080 by 1920 units, and more
// height on a taller screen. Its members are drawn and hit in the order of the scene. A canvas inside another
// is an ordinary rectangle whose members are sorted apart, by its own sorting layer and order.
class Canvas : public SortingGroup {
public:
    static constexpr Vec2 kSize{1080, 1920};

    Canvas();

protected:
    void OnLoad(const TemplateNode& node) override;
    void OnCreate() override;

private:
    void FitScreen();

    Subscription screen_resized_;
};

// Clips what its object's children draw, and the touches that they take, to its rectangle: mask="true".
class RectMask : public Clipper {
public:
    Rect ClipRect() const override;

    Insets insets;
};

// Between the screen's pixels and the canvas's world.
Vec2 ScreenToCanvas(Vec2 screen);
Vec2 CanvasToScreen(Vec2 world);

// The part of an object's rectangle that the screen and the masks above it leave, in the canvas's world.
Rect VisibleRect(const Object& object);

// Each piece of the interface that draws on screen, one to a line and sorted: its path, then the visible part
// of its box where layout has put it, without what clips add, in whole pixels from the screen's upper left
// ("App/mainCanvas/safeArea/hud_safeArea/Hud/Layout/btn_boss 12 830 96 96").
std::vector<std::string> DescribeLayout();

}  // namespace ember
