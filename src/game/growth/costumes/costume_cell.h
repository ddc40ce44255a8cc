#pragma once

#include "engine/canvas/widgets.h"
#include "game/data/ids/costume_id.h"

namespace ember {

// One costume in the grid: its picture, name and level, and its bonus once owned, or else its price. Cells
// are reused as the grid scrolls, so everything is drawn from the costume at every redraw.
class CostumeCell final : public Cell<CostumeID> {
public:
    // The costume that the detail page and the purchased pop-up act on, and that the grid highlights.
    static inline int selected = 0;

private:
    void Initialize() override;
    void UpdateContent(const CostumeID& id) override;

    Field<Object> img_bg_on{this, "img_bg_on"};
    Field<Object> img_bg_off{this, "img_bg_off"};
    Field<Image> img_rir_on{this, "img_rir_on"};
    Field<Image> img_rir_off{this, "img_rir_off"};
    Field<Object> level{this, "level"};
    Field<Text> txt_level{this, "txt_level"};
    Field<Button> btn_descript{this, "btn_descript"};
    Field<Text> txt_name{this, "txt_name"};
    Field<Object> ability{this, "ability"};
    Field<Text> txt_ability{this, "txt_ability"};
    Field<Button> btn_purchase{this, "btn_purchase"};
    Field<Text> txt_price{this, "btn_purchase/txt_price"};
    Field<Object> img_equip{this, "img_equip"};
    Field<Object> img_selected{this, "img_selected"};
    // Holds btn_descript, for the costume tutorial.
    Field<Object> parent{this, "parent"};
};

}  // namespace ember
