/*
 * Opens the boxes held, then mixes one kind of crystal, through the inventory page. Each chore
 * reads the account first and touches the screen only when there is something to do. The crystal
 * is picked after the boxes' turn, from the amounts held by then. A tap that fails ends its own
 * chore, and nothing is remembered between rounds.
 */
#include "tools/playtest/autoplay/inventory_chores.h"

#include <optional>

#include "game/equipment/alloy/alloy.h"
#include "game/equipment/entry.h"
#include "game/equipment/inventory/inventory_cell.h"
#include "game/equipment/inventory/inventory_lists.h"
#include "game/server/current_user.h"
#include "tools/playtest/paths.h"

namespace ember::playtest {
namespace {

constexpr int kTriesBeforeMixing = 4;
constexpr double kWhetstonesPerPrice = 2;
constexpr int kMostNotches = 5;

// The first crystal with pieces and whetstones to spare, and the tries to leave for another day.
std::optional<std::pair<ItemID, int>> SpareCrystal() {
    for (const ItemID material : HeldMaterials()) {
        const MaxupItemDesign* row = AlloyRow(material);
        if (!row) continue;
        const int most = MostTries(*row, HeldAmount(material));
        // Rounds down, so an odd try is kept: of 7 tries 3 are mixed and 4 returned, if the
        // whetstones cover twice the price of those 3.
        const int tries = most / 2;
        if (most < kTriesBeforeMixing ||
            HeldAmount(ItemID::weapon_upgrade) < kWhetstonesPerPrice * AlloyPrice(*row, tries)) {
            continue;
        }
        return std::pair{material, most - tries};
    }
    return std::nullopt;
}

}  // namespace

void InventoryChores::Tidy() {
    if (Hands::Sees("MainMenu/lock_inventory")) return;
    OpenBoxes();
    MixCrystals();
}

bool InventoryChores::OpenTab(const char* tab) {
    if (!Hands::Sees("InventoryPage")) hands_.Tap("MainMenu/tab_inventory");
    return Hands::Sees("InventoryPage") && hands_.Tap(tab);
}

void InventoryChores::OpenBoxes() {
    if (!HoldsBoxes() || !OpenTab("InventoryPage/tab_box")) return;
    if (!hands_.Tap("InventoryPage/btn_all_open")) return;
    hands_.Await("RewardPage/btn_close");
    hands_.ReturnTo("InventoryPage");
}

void InventoryChores::MixCrystals() {
    const auto spare = SpareCrystal();
    if (!spare || !OpenTab("InventoryPage/tab_maxup")) return;
    const auto [material, kept] = *spare;
    bool chosen = false;
    // Looks down the list only, and gives up when the wheel cannot be turned.
    for (int notch = 0; notch < kMostNotches && !chosen; ++notch) {
        for (const Object* cell : FindShown("InventoryPage/InventoryCell")) {
            if (cell->Get<InventoryCell>()->item() == material && hands_.Tap(*cell)) chosen = true;
        }
        if (!chosen && !hands_.Scroll("InventoryPage/scroll")) break;
    }
    if (!chosen) return;
    // One press for each try kept, which counts on the page starting from the most tries. A failed
    // press leaves before the synthesis, so that the tries meant to be kept are not spent.
    for (int step = 0; step < kept; ++step) {
        if (!hands_.Tap("InventoryPage/btn_decrease")) return;
    }
    if (hands_.Tap("InventoryPage/btn_synthesis")) hands_.Await("DisplayRewardPage");
    hands_.ReturnTo("InventoryPage");
}

}  // namespace ember::playtest
