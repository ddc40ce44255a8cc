#pragma once

#include "base/signal.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/field.h"
#include "game/core/assistant.h"

namespace ember {

// The camera of the field, with its zoom and shake. It rides on the follower, the rig that tracks the hero.
class GameCamera final : public IAssistant<GameCamera> {
public:
    // The present size over the base size: 1 when not zoomed.
    double ratio() const { return camera->orthographic_size / orthographic_size_; }
    void ZoomIn();
    void Shake(double strength, double duration);
    // Back to the field's origin, the base size and the ground's usual height.
    void Reset();
    // Stands the fight higher, clear of what the main stage's HUD lays over the floor.
    void RaiseGround(bool raised);

    Field<Object> follower{this, ""};
    Field<Camera> camera{this, "camera"};
    Field<Camera> effect_camera{this, "effect_camera"};

private:
    void OnCreate() override;
    void SetupOrthographicSize();
    void ZoomTo(double size);
    void PlaceGround();

    Vec2 original_position_;
    double orthographic_size_ = 1;
    bool raised_ = false;
    Tween zoom_tweener_;
    Tween shake_tweener_;
    Subscription on_resize_;
};

}  // namespace ember
