/*
 * Shows a piece through its GearIcon and sends taps to the EquipmentPage, which sets the shared
 * selected id and redraws the cells.
 */
#include "game/equipment/list/equipment_cell.h"

#include "game/equipment/list/equipment_page.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<EquipmentCell> kClass;

}  // namespace

void EquipmentCell::Initialize() {
    subscriptions += OnClick(btn_cell, [this] { Context<EquipmentPage>().OnEquipmentClicked(item()); });
}

void EquipmentCell::UpdateContent(const Gear& gear) {
    icon->Show(gear);
    img_selected->SetActive(gear.id == selected);
}

}  // namespace ember
