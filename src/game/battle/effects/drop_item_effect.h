#pragma once

#include "engine/animation/tween.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/effects/loot.h"
#include "game/core/effect.h"

namespace ember {

// An item that falls out of an enemy and bounces on the ground.
class DropItemEffect final : public IEffect {
public:
    // With `collect` the amount is credited exactly once: when the icon has flown on to its counter, or as
    // soon as it cannot (no effect left, no counter, the level ends). Without, the drop is only a picture.
    static void Show(Vec2 from, Vec2 ground, ItemID item, double value, bool collect);

private:
    void Launch() override;
    bool IsComplete() override { return !bounce_.running(); }
    void OnRestore() override { loot_.Credit(); }

    Field<SpriteRenderer> icon_{this, "icon"};
    Vec2 land_;
    Loot loot_;
    Subscription on_leaving_ = loot_.CreditOnLeaving();
    Tween bounce_;
};

}  // namespace ember
