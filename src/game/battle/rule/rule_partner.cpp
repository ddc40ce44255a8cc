// The part of a rule that shows the mech, or its parts, and swaps between the two.
#include "base/format.h"
#include "game/battle/actors/zodo_controller.h"
#include "game/battle/rule/rule.h"
#include "game/data/ids/parts_id.h"
#include "game/items/ability_assistant.h"
#include "game/server/current_user.h"

namespace ember {

Routine IRule::AppearParts() {
    for (const auto& [id, owned] : CurrentUser::main().parts_inventory()) {
        if (owned) CreateParts(id);
    }
    co_await Seconds(0.1);
}

// The object's name serves as the key, so asking twice for the same part shows it once. While the
// mech is combined no part is created at all.
void IRule::CreateParts(PartsID id) {
    const std::string name(NameOf(id));
    const bool shown =
        std::ranges::any_of(parts, [&](const auto& part) { return part && part->object().name == name; });
    if (shown || AbilityAssistant::main().is_zodo_combine) return;
    if (auto* part = EmitOnField<Parts>(name)) {
        part->Play(id);
        parts.push_back(part);
    }
}

void IRule::DressParts() {
    for (const Lease<Parts>& part : parts) {
        if (part) part->Dress();
    }
}

Routine IRule::DestroyParts() {
    // The list is emptied before the parts start to leave, so those on their way out no longer
    // count as shown. Each leaves in its own routine, all at the same time, and the fixed wait
    // below gives them half a second.
    for (const Lease<Parts>& part : std::exchange(parts, {})) {
        if (part) part->Start(part->Destroying());
    }
    co_await Seconds(0.5);
}

Routine IRule::AppearZodo() {
    // A mech that is still there is killed first, so that a costume change does not leave two on
    // the field.
    if (zodo) {
        zodo->OnKill();
        co_await Seconds(0.15);
    }
    zodo = EmitOnField<Zodo>(Format("Zodo_{0:00}", CurrentUser::main().zodo_costume_id()));
    // With no mech for this costume the field stays without one, and no controller is set.
    if (!zodo) co_return;
    zodo->SetController(&MechController());
    zodo->Playing();
    co_await Seconds(0.1);
}

Routine IRule::DestroyZodo() {
    if (zodo) co_await zodo->Start(zodo->Destroying());
    co_await Seconds(0.1);
}

// An equip request only redresses a combined mech, so it is dropped when the parts stand apart or
// a swap is under way. The other kind always goes through and restarts the swap.
void IRule::OnSwapZodo(bool equip) {
    if (equip && (swapping_zodo || !AbilityAssistant::main().is_zodo_combine)) return;
    Restart(swap_, SwapZodo(equip));
}

Routine IRule::SwapZodo(bool equip) {
    swapping_zodo = true;
    // When combined, either the old mech or the parts make way for the new mech, depending on
    // equip. Otherwise the mech leaves and the owned parts return.
    if (AbilityAssistant::main().is_zodo_combine) {
        co_await (equip ? DestroyZodo() : DestroyParts());
        co_await AppearZodo();
    } else {
        co_await DestroyZodo();
        co_await AppearParts();
    }
    swapping_zodo = false;
}

}  // namespace ember
