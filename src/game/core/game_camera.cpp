#include "game/core/game_camera.h"

#include "engine/render/screen.h"
#include "engine/scene/template_registry.h"

namespace ember {
namespace {

const ComponentClass<GameCamera> kClass;

constexpr int kTallScreenPixels = 1920;
constexpr float kBaseSize = 6.3999996f;
constexpr float kTallScreenSize = 7.5f;
constexpr float kZoomedOutSize = 10;

}  // namespace

void GameCamera::OnCreate() {
    original_position_ = camera->object().position;
    SetupOrthographicSize();
    on_resize_ = Screen::main().resized.Subscribe([this] { SetupOrthographicSize(); });
}

void GameCamera::SetupOrthographicSize() {
    orthographic_size_ = Screen::main().height() > kTallScreenPixels ? kTallScreenSize : kBaseSize;
    effect_camera->orthographic_size = camera->orthographic_size = orthographic_size_;
}

void GameCamera::ZoomOut() {
    ZoomTo(kZoomedOutSize);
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
    zoom_tweener_.Stop();
    // A shake that was killed midway would leave the view askew.
    shake_tweener_.Stop();
    camera->object().position = original_position_;
    follower->ResetTransform();
    camera->orthographic_size = orthographic_size_;
}

}  // namespace ember
