#pragma once

#include "engine/canvas/image.h"
#include "game/battle/effects/loot.h"
#include "game/battle/effects/strike_effect.h"

namespace ember {

// An icon that flies from the field into its counter on the HUD, where its amount is credited.
class CollectionEffect final : public StrikeEffect {
public:
    // From a point of the field. Loot that cannot fly is credited at once.
    static void Show(Vec2 start, Loot loot);

private:
    void OnLoad(const TemplateNode& node) override;
    Routine Logic() override;
    void OnRestore() override { loot_.Credit(); }

    Field<Image> icon_{this, "icon"};
    // In degrees: the direction in which the path bends.
    FloatRange bow_angle_;
    Vec2 target_;
    Loot loot_;
    Subscription on_leaving_ = loot_.CreditOnLeaving();
};

}  // namespace ember
