#include "game/equipment/entry.h"

#include <algorithm>

#include "game/equipment/detail/weapon_upgrade_page.h"
#include "game/equipment/list/equipment_page.h"
#include "game/equipment/merge_all/merge_all.h"
#include "game/hud/entry.h"
#include "game/items/weapon_item.h"
#include "game/server/current_user.h"
#include "game/ui/ui_assistant.h"

namespace ember {

Ref<Page> OpenEquipmentPage() {
    return OpenPage<EquipmentPage>(SafeAreaType::back_safe_area).get();
}

void CloseEquipmentDetail() {
    UIAssistant::main().Close<WeaponUpgradePage>();
}

void ShowWeaponInEquipment(int weapon_id, int tab) {
    const WeaponItem* weapon = CurrentUser::main().weapon_inventory.Find(weapon_id);
    if (!weapon) return;
    const Gear gear = Gear::Of(*weapon);
    EquipmentPage* page = UIAssistant::main().Find<EquipmentPage>();
    if (!page) return;
    page->ChooseCategory(gear.slot);
    SwitchMainTab(MainTab::equipment);
    // Not while the tab bar is away.
    if (!page->IsOpen()) return;
    page->detail_tab = tab;
    page->OnEquipmentClicked(gear);
}

bool AnythingToDoInEquipment() {
    const auto any_ready = [](Mastery::Kind kind) { return Mastery::Of(kind).IsReady(); };
    return CanMergeAll(MergeKind::weapons) || CanMergeAll(MergeKind::rings) ||
           CanMergeAll(MergeKind::pendants) || std::ranges::any_of(Mastery::kKinds, any_ready);
}

Signal<>& EquipmentChanged() {
    return EquipmentPage::refresh;
}

}  // namespace ember
