#pragma once

#include "base/signal.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/content.h"
#include "game/core/content_animator.h"
#include "game/data/ids/parts_id.h"

namespace ember {

// One part of the mech, which trots behind the hero while the mech is not combined.
class Parts final : public IContent {
public:
    void Play(PartsID id);
    // Takes the colours of the mech's worn costume.
    void Dress();
    // It flies to where the mech will be, and returns to the pool.
    Routine Destroying();

private:
    void OnLoad(const TemplateNode& node) override;
    void OnDisable() override { on_hero_state_.Reset(); }
    void OnLateUpdate() override;

    Field<ContentAnimator> animator_{this, ""};
    Field<SpriteRenderer> picture_{this, "picture"};
    PartsID id_ = PartsID::parts_head;
    double height_ = 0;
    Subscription on_hero_state_;
};

}  // namespace ember
