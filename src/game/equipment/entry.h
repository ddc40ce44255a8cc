// What the other features ask of the equipment page.
#pragma once

#include <cstdint>

#include "base/signal.h"
#include "engine/scene/ref.h"

namespace ember {

class Page;
enum class ItemID : int32_t;

// For the tab bar. The page opens on the tab that it showed last.
Ref<Page> OpenEquipmentPage();
void CloseEquipmentDetail();
// The open detail page on its conversion tab, where spare copies become crystals; nothing while it is closed.
void ShowWeaponConversion();

// For the tab bar. The page opens on the tab that it showed last.
Ref<Page> OpenInventoryPage();
// Whether any box waits to be opened.
bool HoldsBoxes();

// What an item is and how much of it the player holds, over every page.
void OpenItemPopUp(ItemID id);

// For the main screen's exchange button: the exchange centre over everything, and whether the permanent
// pool or the running event's can be used once.
Ref<Page> OpenExchangePage();
bool CanExchangeOnce();

// For the gear tour, which ends by levelling up the first weapon of the main hand: whether that can be paid.
bool CanLevelFirstWeapon();

// For the beginner hints: opens the equipment tab on the weapon's hand and the weapon's detail page on `tab`
// (0 its abilities, 1 conversion, 2 merging).
void ShowWeaponInEquipment(int weapon_id, int tab);

// For the beginner hints: the inventory tab on its boxes; the equipment tab with the weapons' mastery over
// it.
void ShowBoxes();
void ShowWeaponMastery();
// The equipment tab's red dot: a merge or a mastery grade-up can be made now.
bool AnythingToDoInEquipment();

}  // namespace ember
