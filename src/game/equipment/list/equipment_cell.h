#pragma once

#include "game/equipment/gear_icon.h"

namespace ember {

// One piece in the equipment page's grid.
class EquipmentCell final : public Cell<Gear> {
public:
    // The id of the piece that was opened last, which keeps its frame; 0 before the first.
    static inline int selected = 0;

private:
    void Initialize() override;
    void UpdateContent(const Gear& gear) override;

    Field<Button> btn_cell{this, ""};
    Field<GearIcon> icon{this, "icon"};
    Field<Object> img_selected{this, "img_selected"};
};

}  // namespace ember
