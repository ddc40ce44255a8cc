/*
 * Holds the rules for merging copies of a piece into the one that its table row names.
 * TakeCopiesToMerge and AddMergedCopies are the two halves that change records, and neither
 * commits by itself. MergeCopies joins them for one piece in a single Commit, while a caller with
 * many pieces can take from all of them before granting.
 */
#include "game/equipment/merging.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/data/chart_assistant.h"
#include "game/items/ability_assistant.h"
#include "game/items/accessory_item.h"
#include "game/items/economy/change.h"
#include "game/items/weapon_item.h"
#include "game/server/current_user.h"
#include "game/server/save.h"

namespace ember {

std::optional<Gear> MergeTarget(const Gear& gear) {
    // From the rows alone, so that asking makes no record of a piece never held.
    const ChartAssistant& charts = ChartAssistant::main();
    if (gear.IsWeapon()) {
        const WeaponDesign* source = charts.weapon.Find(gear.id);
        const WeaponDesign* target = source ? charts.weapon.Find(source->decomposition_reward_id) : nullptr;
        if (!target || target->id <= 0) return std::nullopt;
        // The hand comes from the target's row, not from the source's slot.
        return Gear{target->type == 1 ? GearSlot::left_weapon : GearSlot::right_weapon, target->id};
    }
    const AccessoryDesign* source = charts.accessory.Find(gear.id);
    const AccessoryDesign* target = source ? charts.accessory.Find(source->synthesis_reward_id) : nullptr;
    if (!target || target->id <= 0) return std::nullopt;
    return Gear{target->type == AccessoryType::ring ? GearSlot::ring : GearSlot::pendant, target->id};
}

// Whole batches only: 11 copies at a mix count of 4 allow 2 merges. The check on `batch` also
// keeps the division from meeting zero.
int MergesAvailable(const Gear& gear) {
    const int batch = gear.mix_count();
    if (batch <= 0 || !MergeTarget(gear)) return 0;
    return gear.item().count() / batch;
}

std::optional<Merged> TakeCopiesToMerge(const Gear& gear, int merges) {
    const int made = std::min(merges, MergesAvailable(gear));
    if (made <= 0) return std::nullopt;
    EquipmentItem& source = gear.item();
    // At most the spare copies, so the product stays within them.
    source.set_real_count(source.real_count() - made * gear.mix_count());
    // A positive `made` means that MergeTarget has found a piece, so the optional can be read.
    // `was_new` is settled later, when the copies are granted.
    return Merged{*MergeTarget(gear), made, false};
}

bool AddMergedCopies(const Gear& into, int copies) {
    EquipmentItem& result = into.item();
    // Read before the count changes, so it tells how things stood before this grant.
    const bool was_new = !result.retention();
    // A piece never held may still have a record of 0 copies.
    const std::int64_t total = std::int64_t{std::max(0, result.real_count())} + std::max(0, copies);
    result.set_real_count(static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max())));
    return was_new;
}

// Asking for more than is available merges what there is. With nothing to take, the commit still
// runs and the answer is empty.
std::optional<Merged> MergeCopies(const Gear& gear, int merges) {
    std::optional<Merged> merged;
    Commit({.apply = [&] {
        merged = TakeCopiesToMerge(gear, merges);
        if (merged) merged->was_new = AddMergedCopies(merged->into, merged->copies);
    }});
    return merged;
}

}  // namespace ember
