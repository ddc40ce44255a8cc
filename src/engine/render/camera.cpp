/*
 * Maps between the world and the screen for each camera, and keeps a list of the enabled ones.
 * OnEnable and OnDisable maintain that list, which All sorts by depth and Of searches by layer.
 * The transforms are worked out on each call from the current screen, viewport and object
 * position.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "engine/scene/template_registry.h"

namespace ember {
namespace {

std::vector<Camera*>& ActiveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

const TemplateElement kCamera{
    "camera", [](Object& object, const TemplateNode& node) {
        Camera& camera = object.GetOrAdd<Camera>();
        // The present values serve as defaults, so attributes left out change nothing.
        camera.shows = node.Choice(
            "shows", {{"world", Layer::world}, {"effect", Layer::effect}, {"ui", Layer::ui}}, camera.shows);
        camera.depth = node.Integer("depth", camera.depth);
        camera.orthographic_size = node.Number("half-height", camera.orthographic_size);
        camera.keeps_width = node.Flag("keeps-width", camera.keeps_width);
    }};

}  // namespace

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = ActiveCameras();
    // Stable, so cameras of equal depth draw in the order in which they were enabled.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Camera* Camera::Of(Layer layer) {
    Camera* first = nullptr;
    for (Camera* camera : ActiveCameras()) {
        // The strict comparison lets the earliest enabled win a tie, which agrees with the order
        // of All.
        if (camera->shows == layer && (!first || camera->depth < first->depth)) first = camera;
    }
    return first;
}

Rect Camera::PixelRect() const {
    const Screen& screen = Screen::main();
    return screen.picture().Intersection({viewport.min * screen.size(), viewport.max * screen.size()});
}

double Camera::PixelsPerUnit() const {
    const Rect pixels = PixelRect();
    const double height =
        keeps_width ? std::min(pixels.height(), pixels.width() / Screen::kWidestAspect) : pixels.height();
    // A half-height of 6.4 on 1280 pixels gives 1280 / 12.8 = 100 pixels per unit.
    return height / (2 * orthographic_size);
}

Affine Camera::WorldToScreenTransform() const {
    const double scale = PixelsPerUnit();
    // Puts the object's origin at the centre of PixelRect: with origin (2, 0), scale 100 and
    // centre (360, 640) the offset is (160, 640). The object's rotation and scale play no part.
    return Affine::From(PixelRect().centre() - object().WorldTransform().origin * scale, 0, {scale, scale});
}

Rect Camera::WorldRect() const {
    return WorldToScreenTransform().Inverse().Bounds(PixelRect());
}

void Camera::OnEnable() {
    ActiveCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(ActiveCameras(), this);
}

}  // namespace ember
