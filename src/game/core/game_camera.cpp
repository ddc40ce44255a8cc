#include "game/core/game_camera.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/scene/template_registry.h"

namespace ember {
namespace {

const ComponentClass<GameCamera> kClass;

constexpr int kTallScreenPixels = 1920;
constexpr float kBaseSize = 6.3999996f;
constexpr float kTallScreenSize = 7.5f;

// Where the hero's feet stand, in the interface's units above the middle of the screen: just above the
// panel below, or on the main stage high enough that the beginner missions and the chat's ticker lie on the
// floor under them. A taller screen lifts them by a share of its extra height, which would otherwise all be
// empty sky.
constexpr double kCanvasHeight = 1920;
constexpr double kGround = 132;
constexpr double kRaisedGround = 282;
constexpr double kShareOfExtraHeight = 0.5;

}  // namespace

void GameCamera::OnCreate() {
    original_position_ = camera->object().position;
    SetupOrthographicSize();
    on_resize_ = Screen::main().resized.Subscribe([this] { SetupOrthographicSize(); });
}

void GameCamera::SetupOrthographicSize() {
    const Screen& screen = Screen::main();
    orthographic_size_ = screen.height() > kTallScreenPixels ? kTallScreenSize : kBaseSize;
    effect_camera->orthographic_size = camera->orthographic_size = orthographic_size_;
    PlaceGround();
}

void GameCamera::RaiseGround(bool raised) {
    raised_ = raised;
    PlaceGround();
}

void GameCamera::PlaceGround() {
    const Screen& screen = Screen::main();
    // The interface keeps its width: a screen wider than 9:16 shows 1920 units, a taller one more.
    const double fitted = std::min<double>(screen.height(), screen.width() / Screen::kWidestAspect);
    const double canvas_height = fitted > 0 ? screen.height() * kCanvasHeight / fitted : kCanvasHeight;
    const double ground =
        (raised_ ? kRaisedGround : kGround) + (canvas_height - kCanvasHeight) / 2 * kShareOfExtraHeight;
    original_position_.y = -ground * 2 * orthographic_size_ / kCanvasHeight;
    shake_tweener_.Stop();
    camera->object().position = original_position_;
    effect_camera->object().position = original_position_;
}

void GameCamera::ZoomIn() {
    ZoomTo(orthographic_size_);
}

void GameCamera::ZoomTo(double size) {
    if (camera->orthographic_size == size) return;
    zoom_tweener_.Stop();
    zoom_tweener_ = TweenValue(*this, camera->orthographic_size, size, {1, Ease::out_expo},
                               [this](double now) { camera->orthographic_size = now; });
}

void GameCamera::Shake(double strength, double duration) {
    shake_tweener_.Stop();
    shake_tweener_ = TweenShake(*this, camera->object(), original_position_, strength, duration);
}

void GameCamera::Reset() {
    raised_ = false;
    PlaceGround();
    zoom_tweener_.Stop();
    // A shake that was killed midway would leave the view askew.
    shake_tweener_.Stop();
    camera->object().position = original_position_;
    follower->ResetTransform();
    camera->orthographic_size = orthographic_size_;
}

}  // namespace ember
