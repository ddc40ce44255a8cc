/*
 * Sets up the interface's root with a camera of its own, and answers where objects lie on it. The
 * conversions and rectangles look up the camera of Layer::ui on each call, and without one they
 * give back the point unchanged, a default rectangle or no lines. VisibleRect works with full
 * world transforms, DescribeLayout with those that leave out the pose.
 */
#include "engine/canvas/canvas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/canvas/elements.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"

namespace ember {
namespace {

const TemplateElement kCanvas{"canvas", [](Object& object, const TemplateNode& node) {
                                  ReadBox(object, node);
                                  object.GetOrAdd<Canvas>();
                              }};

// A desktop's window has no notch or home bar, so its safe area is the whole of it.
const TemplateElement kSafeArea{"safe-area", ReadRect};

}  // namespace

Canvas::Canvas() {
    sorting.layer = SortingLayer::ui;
    in_sibling_order = true;
    stands_alone = true;
}

void Canvas::OnLoad(const TemplateNode& node) {
    sorting = Sorting::Read(node, sorting);
}

void Canvas::OnCreate() {
    // A canvas below another rectangle stops here, with no camera and no fitting to the screen.
    // The object must have a parent by now.
    if (object().parent()->GetInParents<RectTransform>()) return;
    object().layer = Layer::ui;
    auto& camera = object().GetOrAdd<Camera>();
    camera.shows = Layer::ui;
    camera.depth = 1;
    // The camera's size is half of the height it shows, so 1920 units give 960.
    camera.orthographic_size = kSize.y / 2;
    camera.keeps_width = true;
    screen_resized_ = Screen::main().resized.Subscribe([this] { FitScreen(); });
    FitScreen();
}

void Canvas::FitScreen() {
    RectOf(*this).SetSize(object().Get<Camera>()->WorldRect().size());
}

Rect RectMask::ClipRect() const {
    return insets.Shrink(RectOf(*this).rect());
}

Vec2 ScreenToCanvas(Vec2 screen) {
    const Camera* camera = Camera::Of(Layer::ui);
    return camera ? camera->ScreenToWorld(screen) : screen;
}

Vec2 CanvasToScreen(Vec2 world) {
    const Camera* camera = Camera::Of(Layer::ui);
    return camera ? camera->WorldToScreen(world) : world;
}

Rect VisibleRect(const Object& object) {
    const auto* rect = object.Get<RectTransform>();
    const Camera* camera = Camera::Of(Layer::ui);
    if (!rect || !camera) return {};
    Rect visible = rect->WorldRect().Intersection(camera->WorldRect());
    // The walk starts at the parent, because an object's own clipper cuts only its children.
    for (const Object* above = object.parent(); above; above = above->parent()) {
        const auto* clipper = above->Get<Clipper>();
        // A clip rectangle is in its own object's coordinates and has to be brought into the world
        // before it can be intersected.
        if (clipper) visible = visible.Intersection(above->WorldTransform().Bounds(clipper->ClipRect()));
    }
    return visible;
}

namespace {

// Where layout and code have put an object, without what clips add for a while.
Affine RestTransformOf(const Object& object) {
    // Uses position, rotation and scale but not the pose, so a button that is pressed at the
    // moment is still reported at its full size.
    const Affine local = Affine::From(object.position, object.rotation, object.scale);
    return object.parent() ? RestTransformOf(*object.parent()) * local : local;
}

// The object must have a RectTransform, which DescribeLayout checks before it calls this.
Rect LaidOutRect(const Object& object, const Camera& camera) {
    Rect visible =
        RestTransformOf(object).Bounds(object.Get<RectTransform>()->rect()).Intersection(camera.WorldRect());
    for (const Object* above = object.parent(); above; above = above->parent()) {
        const auto* clipper = above->Get<Clipper>();
        if (clipper) visible = visible.Intersection(RestTransformOf(*above).Bounds(clipper->ClipRect()));
    }
    return visible;
}

}  // namespace

std::vector<std::string> DescribeLayout() {
    std::vector<std::string> lines;
    const Camera* camera = Camera::Of(Layer::ui);
    if (!camera) return lines;
    const double height = Screen::main().height();
    for (const Drawable* drawable : Scene::main().root().GetAllInChildren<Drawable>()) {
        const Object& object = drawable->object();
        if (!drawable->drawn || object.EffectiveLayer() != Layer::ui || !object.Get<RectTransform>())
            continue;
        const Rect area = LaidOutRect(object, *camera);
        if (area.empty()) continue;
        const Vec2 low = camera->WorldToScreen(area.min);
        const Vec2 high = camera->WorldToScreen(area.max);
        // World and screen heights count upwards, but the printed top counts downwards: on a
        // screen 1920 high, an upper edge at 1800 is printed as 120.
        lines.push_back(fmt::format("{} {} {} {} {}", object.Path(), std::lround(low.x),
                                    std::lround(height - high.y), std::lround(high.x - low.x),
                                    std::lround(high.y - low.y)));
    }
    // Sorting by text makes the result independent of the order in which the scene yields its
    // drawables.
    std::ranges::sort(lines);
    return lines;
}

}  // namespace ember
