/*
 * Carries loot from the field to its HUD counter as a flying icon and credits it on arrival. Show
 * credits it straight away if there is no counter, the session is quitting or the pool gives no
 * effect. OnRestore credits too, which covers a flight cut short.
 */
#include "game/battle/effects/collection_effect.h"

#include "base/format.h"
#include "base/random.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/template_registry.h"
#include "game/battle/effects/text_effect.h"
#include "game/battle/on_field.h"
#include "game/core/atlas_assistant.h"
#include "game/core/game_camera.h"
#include "game/core/object_tag.h"
#include "game/core/util/coin_converter.h"
#include "game/ui/ui_assistant.h"

namespace ember {
namespace {

const ComponentClass<CollectionEffect> kClass;

}  // namespace

void CollectionEffect::Show(Vec2 start, Loot loot) {
    const std::string name(NameOf(loot.item()));
    const Object* counter = ObjectTag::GetFirst(name);
    if (!counter || SessionAssistant::main().quitting) return loot.Credit();
    Object& hud = UIAssistant::main().LayerOf(SafeAreaType::hud_safe_area);
    auto* flight = PoolAssistant::main().Emit<CollectionEffect>("CollectionEffect", hud);
    if (!flight) return loot.Credit();
    // The start is a point in the field's world, while the icon lives on the canvas, so it is
    // converted by way of the screen.
    flight->object().SetWorldPosition(ScreenToCanvas(GameCamera::main().camera->WorldToScreen(start)));
    flight->icon_->set_sprite(AtlasAssistant::GetIcon(name));
    // Read once; a counter that moves during the flight is not followed.
    flight->target_ = counter->WorldPosition();
    flight->loot_ = std::move(loot);
    flight->Play();
}

void CollectionEffect::OnLoad(const TemplateNode& node) {
    StrikeEffect::OnLoad(node);
    bow_angle_ = ReadRange(node, "bow-angle");
}

Routine CollectionEffect::Logic() {
    PlayClip("OnAwake");
    const double angle = Radians(Random::Shared().Real(bow_angle_.min, bow_angle_.max));
    const double side = Random::Shared().Integer(0, 2) == 0 ? -1 : 1;
    // An angle of 90 degrees bends the path along (0, 1), or along (0, -1) when the side is
    // negative.
    co_await FlyTo(target_, Vec2(std::cos(angle), std::sin(angle)) * side);

    PlayClip("OnDeath");
    Object* amount_text = ObjectTag::GetFirst(Format("{0}_text", loot_.item()));
    if (amount_text && loot_.amount() != 0) {
        TextEffect::Show("+" + CoinConverter::Convert(loot_.amount()), TextEffect::kGainColor, *amount_text);
    }
    loot_.Credit();
    co_await Until([this] { return !IsClipPlaying(); });
}

}  // namespace ember
