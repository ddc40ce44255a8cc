#pragma once

#include "game/data/ids/item_id.h"
#include "game/ui/controls.h"

namespace ember {

// What one held item is: its grade, icon, name, description and amount. For a box opened from the inventory
// it also offers to open one, or all of that kind up to the most that one opening takes.
class ItemDescriptPage final : public Page {
public:
    static Ref<ItemDescriptPage> Show(ItemID id, SafeAreaType layer, bool offer_opening);

    ItemID item_id{};

private:
    void Bind() override;
    void Fill();
    void FillBox();
    void OpenBoxesOf(bool all);

    Field<Image> img_bg{this, "img_bg"};
    Field<Text> txt_grade{this, "txt_grade"};
    Field<Image> img_icon{this, "img_icon"};
    Field<Text> txt_name{this, "txt_title"};
    Field<Text> txt_descript{this, "txt_descript"};
    Field<Text> txt_count{this, "txt_count"};
    Field<Object> buttons{this, "buttons"};
    Field<Text> txt_all_count{this, "txt_all_count"};
    Field<Button> btn_open_all{this, "btn_open_all"};
    Field<Button> btn_open_one{this, "btn_open_one"};
    Field<Object> button_parent{this, "button_parent"};
    bool offer_opening_ = false;
};

}  // namespace ember
