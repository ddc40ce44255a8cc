#pragma once

#include "game/core/content.h"
#include "game/core/content_animator.h"
#include "game/core/field_button.h"

namespace ember {

// The flying saucer. It keeps beside the camera for a while and pays a special reward when it is tapped, or
// by itself to the owner of the automatic saucer. Then it returns to the pool.
class UFO final : public IContent, public IButton {
public:
    // It leaves after `seconds` without a tap.
    void Play(Object& target, double seconds);
    void OnClick() override;
    void OnKill() override;

private:
    void OnLateUpdate() override;
    Routine Depart(double seconds);
    Routine TapReward();
    Routine CollectByItself();

    Field<ContentAnimator> animator_{this, ""};
    Ref<Object> target_;
    // To the right of the target.
    double distance_ = 0;
    bool click_ = false;
    RoutineHandle departure_;
};

}  // namespace ember
