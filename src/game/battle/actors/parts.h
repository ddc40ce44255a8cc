#pragma once

#include "base/signal.h"
#include "game/core/content.h"
#include "game/core/content_animator.h"
#include "game/data/ids/parts_id.h"

namespace ember {

// One part of the mech, which trots behind the hero while the mech is not combined.
class Parts final : public IContent {
public:
    void Play();
    // It flies to where the mech will be, and returns to the pool.
    Routine Destroying();

private:
    void OnLoad(const TemplateNode& node) override;
    void OnDisable() override { on_hero_state_.Reset(); }
    void OnLateUpdate() override;

    Field<ContentAnimator> animator_{this, ""};
    double height_ = 0;
    Subscription on_hero_state_;
};

}  // namespace ember
