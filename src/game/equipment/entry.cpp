#include "game/equipment/entry.h"

#include "game/equipment/detail/weapon_upgrade_page.h"
#include "game/equipment/list/equipment_page.h"
#include "game/ui/ui_assistant.h"

namespace ember {

Ref<Page> OpenEquipmentPage() {
    return OpenPage<EquipmentPage>(SafeAreaType::back_safe_area).get();
}

void CloseEquipmentDetail() {
    UIAssistant::main().Close<WeaponUpgradePage>();
}

Signal<>& EquipmentChanged() {
    return EquipmentPage::refresh;
}

}  // namespace ember
