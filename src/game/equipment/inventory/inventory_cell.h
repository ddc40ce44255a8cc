#pragma once

#include "engine/canvas/widgets.h"
#include "game/data/ids/item_id.h"

namespace ember {

// One held item in the inventory's grid: its icon on its grade's frame, its amount, and a red dot on a box.
// Cells are reused as the grid scrolls and between the tabs, so each redraw draws everything.
class InventoryCell final : public Cell<ItemID> {
private:
    void Initialize() override;
    void UpdateContent(const ItemID& id) override;

    Field<Button> btn_cell{this, ""};
    Field<Image> img_bg{this, "img_bg"};
    Field<Image> img_icon{this, "img_icon"};
    Field<Text> txt_grade{this, "txt_grade"};
    Field<Text> txt_count{this, "txt_count"};
    Field<Object> dot{this, "dot"};
    Field<Object> selected{this, "selected"};
};

}  // namespace ember
