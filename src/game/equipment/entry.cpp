/*
 * Lets other features open, close and steer the equipment, inventory, exchange and detail pages,
 * and ask whether something there can be done, without including those pages' headers. Nothing is
 * stored here: the answers are worked out at the call. The functions that switch the main tab
 * check afterwards that their page is open, since the switch alone does not promise it.
 */
#include "game/equipment/entry.h"

#include <algorithm>

#include "game/equipment/detail/weapon_upgrade_page.h"
#include "game/equipment/exchange/exchange_page.h"
#include "game/equipment/exchange/exchange_pools.h"
#include "game/equipment/gear.h"
#include "game/equipment/inventory/inventory_lists.h"
#include "game/equipment/inventory/inventory_page.h"
#include "game/equipment/item_pop_up/item_descript_page.h"
#include "game/equipment/list/equipment_page.h"
#include "game/equipment/mastery/proficiency_page.h"
#include "game/equipment/merge_all/merge_all.h"
#include "game/equipment/weapon_upgrades.h"
#include "game/hud/entry.h"
#include "game/items/weapon_item.h"
#include "game/server/current_user.h"
#include "game/ui/ui_assistant.h"

namespace ember {

Ref<Page> OpenEquipmentPage() {
    return OpenPage<EquipmentPage>(SafeAreaType::back_safe_area).get();
}

Ref<Page> OpenInventoryPage() {
    return OpenPage<InventoryPage>(SafeAreaType::back_safe_area).get();
}

bool CanLevelFirstWeapon() {
    const std::vector<Gear> main_hand = Gear::AllFor(GearSlot::left_weapon);
    if (main_hand.empty()) return false;
    // AllFor sorts by id and includes pieces that are not owned, so the front is the lowest id of
    // the main hand, whether or not it is owned or worn.
    const WeaponItem& weapon = CurrentUser::main()[main_hand.front().id];
    return CanLevelUp(weapon) && std::ranges::all_of(LevelupPrices(weapon), &Price::CanBePaid);
}

bool HoldsBoxes() {
    return !HeldBoxes().empty();
}

void OpenItemPopUp(ItemID id) {
    ItemDescriptPage::Show(id, SafeAreaType::front_safe_area, false);
}

void CloseEquipmentDetail() {
    UIAssistant::main().Close<WeaponUpgradePage>();
}

void ShowWeaponConversion() {
    WeaponUpgradePage::ShowTab(DetailTab::weapon_conversion);
}

Ref<Page> OpenExchangePage() {
    return OpenPage<ExchangePage>(SafeAreaType::front_safe_area).get();
}

bool CanExchangeOnce() {
    // CanExchange takes a null pool as a no, so neither pool needs a check first.
    return CanExchange(PermanentPool(), 1) || CanExchange(RunningEventPool(), 1);
}

void ShowWeaponInEquipment(int weapon_id, int tab) {
    const WeaponItem* weapon = CurrentUser::main().weapon_inventory.Find(weapon_id);
    if (!weapon) return;
    const Gear gear = Gear::Of(*weapon);
    // Found even while it is closed, so that the category is set before the tab switch shows the
    // page.
    EquipmentPage* page = UIAssistant::main().Find<EquipmentPage>();
    if (!page) return;
    page->ChooseCategory(gear.slot);
    SwitchMainTab(MainTab::equipment);
    // Not while the tab bar is away.
    if (!page->IsOpen()) return;
    // Values 0 to 2 pick a weapon tab; with any other, such as 3, detail_tab keeps what it held.
    if (tab >= 0 && tab <= static_cast<int>(DetailTab::weapon_merge))
        page->detail_tab = static_cast<DetailTab>(tab);
    page->OnEquipmentClicked(gear);
}

void ShowBoxes() {
    SwitchMainTab(MainTab::inventory);
    if (InventoryPage* page = UIAssistant::main().FindOpen<InventoryPage>()) page->ShowBoxes();
}

void ShowWeaponMastery() {
    SwitchMainTab(MainTab::equipment);
    if (UIAssistant::main().FindOpen<EquipmentPage>()) ProficiencyPage::OpenFor(Mastery::Kind::weapon);
}

bool AnythingToDoInEquipment() {
    const auto any_ready = [](Mastery::Kind kind) { return Mastery::Of(kind).IsReady(); };
    return CanMergeAll(MergeKind::weapons) || CanMergeAll(MergeKind::rings) ||
           CanMergeAll(MergeKind::pendants) || std::ranges::any_of(Mastery::kKinds, any_ready);
}

}  // namespace ember
