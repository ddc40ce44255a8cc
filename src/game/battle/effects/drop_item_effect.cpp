/*
 * Drops an item's icon from a point, bounces it on the ground and then passes its amount to a
 * flight of the icon. Show fills the pooled effect before it plays it, and Launch moves it by one
 * tween, whose end hands the loot over.
 */
#include "game/battle/effects/drop_item_effect.h"

#include "base/random.h"
#include "engine/scene/template_registry.h"
#include "game/battle/effects/collection_effect.h"
#include "game/battle/on_field.h"
#include "game/core/atlas_assistant.h"

namespace ember {
namespace {

const ComponentClass<DropItemEffect> kClass;

constexpr double kBounceSeconds = 1;

}  // namespace

void DropItemEffect::Show(Vec2 from, Vec2 ground, ItemID item, double value, bool collect) {
    // A drop that is only a picture carries 0, which Credit and hand_over both skip.
    Loot loot(item, collect ? value : 0);
    auto* drop =
        SessionAssistant::main().quitting ? nullptr : EmitOnField<DropItemEffect>("DropItemEffect", from);
    // With no effect to carry it, the loot is credited on the spot.
    if (!drop) return loot.Credit();
    drop->icon_->sprite = AtlasAssistant::GetIcon(NameOf(item));
    drop->land_ = {from.x + Random::Shared().Real(-1, 1), ground.y};
    drop->loot_ = std::move(loot);
    drop->Play();
}

void DropItemEffect::Launch() {
    PlayClip("effect");
    const auto hand_over = [this] {
        if (loot_.amount() != 0) CollectionEffect::Show(icon_->object().WorldPosition(), std::move(loot_));
    };
    const Vec2 start = object().WorldPosition();
    // The tween runs linearly so that each axis can bend the same time by its own curve: x slows
    // down while y bounces.
    bounce_ = StartTween(*this, {kBounceSeconds, Ease::linear, hand_over}, [this, start](double time) {
        object().SetWorldPosition({Lerp(start.x, land_.x, Eased(Ease::out_quad, time)),
                                   Lerp(start.y, land_.y, Eased(Ease::out_bounce, time))});
    });
}

}  // namespace ember
