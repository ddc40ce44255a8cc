/*
 * Spends spare gear copies and tries accessory upgrades by driving the equipment page and the
 * detail page of a piece. Tend runs the three routine passes, while ConvertForQuest is a separate
 * entry for a single batch. Each pass decides from the user's items what is worth doing, reaches
 * the piece through OpenOn, which goes by way of Open and OpenSlot, and then taps. Where taps
 * repeat, the item is held by reference and its conditions are tested again in between, so the
 * loop follows what the last tap spent.
 */
#include "tools/playtest/autoplay/gear_chores.h"

#include <array>
#include <optional>

#include "game/data/ids/quest_id.h"
#include "game/equipment/accessory_upgrades.h"
#include "game/equipment/conversion.h"
#include "game/equipment/list/equipment_cell.h"
#include "game/equipment/merging.h"
#include "game/equipment/weapon_upgrades.h"
#include "game/items/accessory_item.h"
#include "game/items/quest_item.h"
#include "game/items/weapon_item.h"
#include "game/server/current_user.h"
#include "tools/playtest/paths.h"

namespace ember::playtest {
namespace {

constexpr int kMostNotches = 20;
// Taps of one kind in one round, so that a round ends soon.
constexpr int kMostTries = 10;
// OpenSlot indexes this with the GearSlot value, so the order must match that enum.
constexpr std::array kSlotTabs = {"EquipmentPage/tab_left", "EquipmentPage/tab_right",
                                  "EquipmentPage/tab_ring", "EquipmentPage/tab_pendant"};

bool IsWorn(const Gear& gear) {
    return gear.IsEquipped();
}

// A worn weapon that has the whetstones for its limit-break but not the crystals.
bool LacksCrystals(const WeaponItem& weapon) {
    // Whetstones come first and crystals second; Convert relies on this when it reads element 0.
    const auto [whetstones, crystals] = MaxupPrices(weapon);
    return CanMaxUp(weapon) && whetstones.CanBePaid() && !crystals.CanBePaid();
}

bool CanPayUpgrade(const AccessoryItem& accessory) {
    // The design is dereferenced only after CanUpgrade has passed, so the order of the two tests
    // matters.
    return CanUpgrade(accessory) && UpgradePrice(*accessory.upgrade_design()).CanBePaid();
}

bool ConversionQuestOpen() {
    const QuestItem* quest = CurrentUser::main().quest_inventory.Find(QuestID::daily_synthesis_weapon);
    return quest && quest->active() && !quest->complete();
}

// The weapon of the lowest grade whose spare copies make a batch that the whetstones pay for.
std::optional<Gear> WeaponToConvert() {
    std::optional<Gear> chosen;
    for (const GearSlot slot : {GearSlot::left_weapon, GearSlot::right_weapon}) {
        for (const Gear& gear : Gear::AllFor(slot)) {
            const WeaponItem& weapon = CurrentUser::main()[gear.id];
            if (ConversionsAvailable(weapon) <= 0 || !ConversionOf(weapon, 1).price.CanBePaid()) continue;
            // Strictly lower, so on equal grades the first one found stays, and left weapons are
            // gone through before right ones.
            if (!chosen || gear.grade() < chosen->grade()) chosen = gear;
        }
    }
    return chosen;
}

}  // namespace

bool GearChores::OpenSlot(GearSlot slot) {
    if (!Hands::Sees("EquipmentPage")) hands_.Tap("MainMenu/tab_equipment");
    return hands_.Tap(kSlotTabs[static_cast<size_t>(slot)]);
}

// The list keeps its place between visits, and a merge may have left it anywhere: it looks down, then up.
bool GearChores::Open(const Gear& gear) {
    if (!OpenSlot(gear.slot)) return false;
    for (const bool up : {false, true}) {
        for (int notch = 0; notch < kMostNotches; ++notch) {
            for (const Object* cell : FindShown("EquipmentPage/EquipmentCell")) {
                // The tap is part of the match: when the right cell cannot be tapped where it
                // lies, the search goes on with the next notch.
                if (cell->Get<EquipmentCell>()->item().id == gear.id && hands_.Tap(*cell)) return true;
            }
            if (!hands_.Scroll("EquipmentPage/scroll", up)) return false;
        }
    }
    return false;
}

bool GearChores::OpenOn(const Gear& gear, const char* tab) {
    // Starts from the main screen, so that the page left open by the previous piece does not stand
    // in the way of the menu tab.
    hands_.ReturnToMainScreen();
    return Open(gear) && hands_.Tap(tab);
}

void GearChores::Tend() {
    Convert();
    Merge();
    UpgradeAccessories();
}

void GearChores::Convert() {
    CurrentUser& user = CurrentUser::main();
    for (const int id : {user.left_weapon_id(), user.right_weapon_id()}) {
        WeaponItem& weapon = user[id];
        if (!LacksCrystals(weapon) || ConversionsAvailable(weapon) <= 0) continue;
        // Whetstones left over once the limit-break is paid.
        const double spare = user[ItemID::weapon_upgrade] - MaxupPrices(weapon)[0].amount;
        // With 100 whetstones and a limit-break that takes 60, 40 are spare: a batch for 30 goes
        // ahead and one for 50 is passed over.
        if (ConversionOf(weapon, 1).price.amount > spare) continue;
        if (!OpenOn(Gear::Of(weapon), "WeaponUpgradePage/tab_wp_conversion")) continue;
        // One batch at a time, while the whetstones last beyond the limit-break.
        hands_.Tap("WeaponUpgradePage/btn_min");
        for (int tap = 0; tap < kMostTries && LacksCrystals(weapon) && ConversionsAvailable(weapon) > 0;
             ++tap) {
            // Worked out anew before each tap, because the batch just converted has lowered the
            // whetstones in hand.
            if (ConversionOf(weapon, 1).price.amount >
                user[ItemID::weapon_upgrade] - MaxupPrices(weapon)[0].amount)
                break;
            if (!hands_.Tap("WeaponUpgradePage/btn_convert") || Hands::Sees("NotEnoughPage")) break;
            // Back to the smallest amount, as the price test above covers a single batch.
            hands_.Tap("WeaponUpgradePage/btn_min");
        }
    }
}

void GearChores::ConvertForQuest() {
    if (!ConversionQuestOpen()) return;
    const std::optional<Gear> gear = WeaponToConvert();
    if (!gear || !OpenOn(*gear, "WeaponUpgradePage/tab_wp_conversion")) return;
    hands_.Tap("WeaponUpgradePage/btn_min");
    hands_.Tap("WeaponUpgradePage/btn_convert");
}

void GearChores::Merge() {
    for (const GearSlot slot :
         {GearSlot::left_weapon, GearSlot::right_weapon, GearSlot::ring, GearSlot::pendant}) {
        for (const Gear& gear : Gear::AllFor(slot)) {
            // The worn weapons keep their copies for crystals.
            if (MergesAvailable(gear) <= 0 || (gear.IsWeapon() && IsWorn(gear))) continue;
            const char* tab =
                gear.IsWeapon() ? "WeaponUpgradePage/tab_wp_merge" : "WeaponUpgradePage/tab_acc_merge";
            if (OpenOn(gear, tab)) hands_.Tap("WeaponUpgradePage/btn_merge");
        }
    }
}

void GearChores::UpgradeAccessories() {
    CurrentUser& user = CurrentUser::main();
    for (const int id : {user.ring_id(), user.pendant_id()}) {
        AccessoryItem& accessory = user.GetAccessory(id);
        // What the upgrade costs is checked before any page is opened, then again before each tap,
        // up to ten taps for each accessory.
        if (!CanPayUpgrade(accessory) || !OpenOn(Gear::Of(accessory), "WeaponUpgradePage/tab_acc_ability"))
            continue;
        for (int tap = 0; tap < kMostTries && CanPayUpgrade(accessory); ++tap) {
            if (!hands_.Tap("WeaponUpgradePage/btn_upgrade")) break;
        }
    }
}

}  // namespace ember::playtest
