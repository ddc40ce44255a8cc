/*
 * Filters the player's amounts into the id lists of the tabs through one shared helper, Held, and
 * totals the boxes.
 */
#include "game/equipment/inventory/inventory_lists.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "game/server/current_user.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {
namespace {

template <class Wanted>
std::vector<ItemID> Held(Wanted wanted) {
    std::vector<ItemID> ids;
    // The map keeps its ids in ascending order.
    for (const auto& [id, amount] : CurrentUser::main().amounts()) {
        // Entries can stay in the map at zero, and those are skipped. A fraction such as 0.5 is
        // still listed.
        if (amount > 0 && wanted(static_cast<int>(id))) ids.push_back(id);
    }
    return ids;
}

}  // namespace

std::vector<ItemID> HeldItems() {
    return Held([](int id) {
        const ItemID item{id};
        return item != ItemID::remove_ads && item != ItemID::auto_ufo && item != ItemID::remove_buff_ads;
    });
}

std::vector<ItemID> HeldBoxes() {
    return Held(ItemCounter::IsBox);
}

std::vector<ItemID> HeldMaterials() {
    return Held(ItemCounter::IsMaxup);
}

int BoxTotal() {
    double total = 0;
    // Each kind is rounded down before adding: 1.5 of one box and 2.5 of another make 3, not 4.
    for (const ItemID box : HeldBoxes()) total += std::floor(HeldAmount(box));
    return Saturate<int>(total);
}

double HeldAmount(ItemID id) {
    const auto& inventory = CurrentUser::main().amounts();
    const auto found = inventory.find(id);
    // Returned as stored, fraction included; BoxTotal does its own rounding.
    return found == inventory.end() ? 0 : found->second;
}

}  // namespace ember
