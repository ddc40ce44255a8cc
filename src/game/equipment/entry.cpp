#include "game/equipment/entry.h"

#include "game/equipment/detail/weapon_upgrade_page.h"
#include "game/equipment/exchange/exchange_page.h"
#include "game/equipment/exchange/exchange_pools.h"
#include "game/equipment/inventory/inventory_lists.h"
#include "game/equipment/inventory/inventory_page.h"
#include "game/equipment/item_pop_up/item_descript_page.h"
#include "game/equipment/list/equipment_page.h"
#include "game/ui/ui_assistant.h"

namespace ember {

Ref<Page> OpenEquipmentPage() {
    return OpenPage<EquipmentPage>(SafeAreaType::back_safe_area).get();
}

Ref<Page> OpenInventoryPage() {
    return OpenPage<InventoryPage>(SafeAreaType::back_safe_area).get();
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

Ref<Page> OpenExchangePage() {
    return OpenPage<ExchangePage>(SafeAreaType::front_safe_area).get();
}

bool CanExchangeOnce() {
    return CanExchange(PermanentPool(), 1) || CanExchange(RunningEventPool(), 1);
}

Signal<>& EquipmentChanged() {
    return EquipmentPage::refresh;
}

}  // namespace ember
