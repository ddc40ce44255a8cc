/*
 * Draws a held item and passes taps to the InventoryPage, which owns the selection that the cell
 * reads back.
 */
#include "game/equipment/inventory/inventory_cell.h"

#include "base/format.h"
#include "game/equipment/goods_look.h"
#include "game/equipment/inventory/inventory_page.h"
#include "game/ui/controls.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {
namespace {

const ComponentClass<InventoryCell> kClass;

}  // namespace

void InventoryCell::Initialize() {
    // item() is read at the tap, so a reused cell reports what it shows now.
    subscriptions += OnClick(btn_cell, [this] { Context<InventoryPage>().OnCellClicked(item()); });
}

void InventoryCell::UpdateContent(const ItemID& id) {
    ShowGoods(id, *img_bg, *img_icon, *txt_grade);
    txt_count->set_text(Format("x{0}", ItemCounter::Count(id)));
    dot->SetActive(ItemCounter::IsBox(static_cast<int>(id)));
    // With nothing selected the optional is empty and equals no id, so no cell is marked.
    selected->SetActive(Context<InventoryPage>().selected() == id);
}

}  // namespace ember
