/*
 * Runs the parts tab with two separate redraws: Refresh draws the bays, RefreshRoom the mech, its
 * fitted parts and its four values. The user's refreshed signal redraws only the bays, a new
 * language redraws both, and a purchase made here redraws the room. The subscriptions last until
 * the tab is hidden.
 */
#include "game/growth/hangar/parts/zodo_parts_controller.h"

#include "game/core/localization_assistant.h"
#include "game/core/util/coin_converter.h"
#include "game/growth/hangar/parts/part_bay.h"
#include "game/growth/hangar/parts/parts_purchase.h"
#include "game/items/ability_assistant.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<ZodoPartsController> kClass;

}  // namespace

void ZodoPartsController::OnEnable() {
    for (const auto& [id, name] : EnumNames(PartsID{})) {
        disposer += OnClick(Bay(id).btn_buy, [this, id = id] { OnPurchase(id); });
    }
    disposer += CurrentUser::main().refreshed.Subscribe([this] { Refresh(); });
    disposer += LocalizationAssistant::main().refresh.Subscribe([this] {
        Refresh();
        RefreshRoom();
    });
    Refresh();
    RefreshRoom();
}

void ZodoPartsController::OnPurchase(PartsID id) {
    if (BuyPart(id)) RefreshRoom();
}

PartBay& ZodoPartsController::Bay(PartsID id) const {
    // Each PartsID needs an object of the same name with a PartBay on it, as the returned
    // reference takes both for granted.
    return *object().Find(NameOf(id))->Get<PartBay>();
}

void ZodoPartsController::Refresh() {
    for (const auto& [id, name] : EnumNames(PartsID{})) Bay(id).Show(id);
}

void ZodoPartsController::RefreshRoom() {
    CurrentUser& user = CurrentUser::main();
    const bool whole = user.OwnsEveryPart();
    // The id is padded to two digits, so costume 3 shows zodo_03.
    zodo->SetSprite(Format("zodo_{0:00}", user.zodo_costume_id()));
    // Until it is whole, the mech is an outline with the bought parts fitted in their places.
    zodo->grey = !whole;
    zodo->object().opacity = whole ? 1 : 0.16;
    parts_lock->SetActive(!whole);
    for (const auto& [id, name] : EnumNames(PartsID{})) {
        // A part without an "on_" object is passed over. Once the mech is whole all of these are
        // hidden, since the full picture then stands in their place.
        if (Object* fitted = object().Find("on_" + std::string(name))) fitted->SetActive(!whole && user[id]);
    }

    const AbilityAssistant& ability = AbilityAssistant::main();
    txt_cooltime->set_text(Phrase("parameter/3/kind_lvup", ability.RirZCoolTime()));
    // The cast keeps the fraction: 250 is shown as 2.5.
    txt_attack_rate->set_text(
        Phrase("parameter/2/kind_lvup", static_cast<float>(ability.RirZAttackProbability()) / 100));
    txt_duration_time->set_text(Phrase("parameter/3/kind_lvup", ability.RirZDurationTime()));
    txt_damage->set_text(
        Phrase("parameter/2/kind_lvup", CoinConverter::Convert(ability.rir_z_parameter_damage / 100)));
}

}  // namespace ember
