#include "game/equipment/entry.h"

#include "game/equipment/detail/weapon_upgrade_page.h"
#include "game/equipment/exchange/exchange_page.h"
#include "game/equipment/exchange/exchange_pools.h"
#include "game/equipment/list/equipment_page.h"
#include "game/ui/ui_assistant.h"

namespace ember {

Ref<Page> OpenEquipmentPage() {
    return OpenPage<EquipmentPage>(SafeAreaType::back_safe_area).get();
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
