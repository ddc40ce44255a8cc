#include "game/equipment/entry.h"

#include "game/equipment/detail/weapon_upgrade_page.h"
#include "game/equipment/list/equipment_page.h"
#include "game/hud/entry.h"
#include "game/server/current_user.h"
#include "game/ui/ui_assistant.h"

namespace ember {

Ref<Page> OpenEquipmentPage() {
    return OpenPage<EquipmentPage>(SafeAreaType::back_safe_area).get();
}

void CloseEquipmentDetail() {
    UIAssistant::main().Close<WeaponUpgradePage>();
}

void GoToWeapon(int weapon_id) {
    SelectMainTab(MainTab::equipment);
    auto* page = UIAssistant::main().FindOpen<EquipmentPage>();
    const WeaponItem* weapon = CurrentUser::main().weapon_inventory.Find(weapon_id);
    if (page && weapon) page->GoTo(Gear::Of(*weapon));
}

Signal<>& EquipmentChanged() {
    return EquipmentPage::refresh;
}

}  // namespace ember
