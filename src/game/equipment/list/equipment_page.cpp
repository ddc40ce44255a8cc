#include "game/equipment/list/equipment_page.h"

#include "game/equipment/detail/weapon_upgrade_page.h"
#include "game/equipment/equipping.h"
#include "game/equipment/list/equipment_cell.h"
#include "game/items/entry.h"
#include "game/items/equipment_item.h"
#include "game/ui/controls.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {
namespace {

const ComponentClass<EquipmentPage> kClass;

}  // namespace

void EquipmentPage::Bind() {
    disposer += tabs->chosen.Subscribe([this](int) { ShowCategory(); });
    disposer += OnClick(btn_auto_equip, [this] { AutoEquip(category()); });
    disposer += OnClick(btn_detail, [] { OpenAbilityDetail(AbilitySource::weapon); });
    disposer += refresh.Subscribe([this] { Refresh(); });
    // A drop or a mail may bring gear while the page is open.
    disposer += ItemCounter::refresh.Subscribe([this] { Refresh(); });
}

void EquipmentPage::OnEquipmentClicked(Gear gear) {
    EquipmentCell::selected = gear.id;
    WeaponUpgradePage::Show(gear);
    Refresh();
    Project::onCompleteTutorial.Raise();
}

void EquipmentPage::ShowCategory() {
    scroll->SetItems(Gear::AllFor(category()));
    scroll->JumpTo(0);
    Refresh();
}

void EquipmentPage::Refresh() {
    for (EquipmentCell* cell : scroll->object().GetAllInChildren<EquipmentCell>()) cell->Redraw();
    btn_auto_equip->set_interactable(Gear::BetterFor(category()).has_value());
    RefreshCount();
}

void EquipmentPage::RefreshCount() {
    const std::vector<Gear> all = Gear::AllFor(category());
    int owned = 0;
    int levels = 0;
    int last_levels = 0;
    for (const Gear& gear : all) {
        last_levels += gear.last_level();
        if (!gear.item().retention()) continue;
        ++owned;
        levels += gear.item().level();
    }
    txt_retention_count->set_text(Format("{0}/{1}", owned, all.size()));
    txt_total_level->set_text(Format("{0}/{1}", levels, last_levels));
}

}  // namespace ember
