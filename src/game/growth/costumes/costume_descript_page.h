#pragma once

#include "game/data/ids/item_id.h"
#include "game/growth/common/hero_doll.h"
#include "game/ui/controls.h"
#include "game/ui/widgets/label.h"

namespace ember {

// One costume at length: its picture, the hero wearing it, its bonus, and the buttons to wear it and to raise
// it with cores or a super core. It shows CostumeCell::selected.
class CostumeDescriptPage final : public Page {
public:
    static Ref<CostumeDescriptPage> Show();

    void Refresh();

private:
    // The level button of one material.
    struct PurchaseButton {
        Field<Button>& self;
        Field<Object>& price;
        Field<Text>& txt_ability;
        Field<Text>& txt_price;
        Field<Object>& max;
    };

    void PreBind() override { Refresh(); }
    void Bind() override;
    void Unbind() override;
    void OnClickLevel(ItemID material);
    void ShowButton(PurchaseButton& button, ItemID material, bool owned, const std::string& gain);

    Field<Object> img_bg_on{this, "img_bg_on"};
    Field<Object> img_bg_off{this, "img_bg_off"};
    Field<Image> img_rir_on{this, "img_rir_on"};
    Field<Image> img_rir_off{this, "img_rir_off"};
    Field<Object> equip{this, "equip"};
    Field<Text> txt_level{this, "txt_level"};
    Field<Text> txt_name{this, "txt_name"};
    Field<Text> txt_descript{this, "txt_descript"};
    Field<Text> txt_ability_name{this, "txt_ability_name"};
    Field<Text> txt_ability_value{this, "txt_ability_value"};
    Field<Text> txt_if_max_level{this, "txt_if_max_level"};
    Field<Button> btn_equip{this, "btn_equip"};
    // Its phrase follows the language.
    Field<Label> txt_equip{this, "btn_equip/txt_label"};
    Field<Button> super_core{this, "btn_super_core_purchase"};
    Field<Object> super_core_price{this, "btn_super_core_purchase/price"};
    Field<Text> super_core_ability{this, "btn_super_core_purchase/txt_ability"};
    Field<Text> super_core_text{this, "btn_super_core_purchase/txt_price"};
    Field<Object> super_core_max{this, "btn_super_core_purchase/max"};
    Field<Button> core{this, "btn_core_purchase"};
    Field<Object> core_price{this, "btn_core_purchase/price"};
    Field<Text> core_ability{this, "btn_core_purchase/txt_ability"};
    Field<Text> core_text{this, "btn_core_purchase/txt_price"};
    Field<Object> core_max{this, "btn_core_purchase/max"};
    PurchaseButton btn_super_core_purchase{super_core, super_core_price, super_core_ability, super_core_text,
                                           super_core_max};
    PurchaseButton btn_core_purchase{core, core_price, core_ability, core_text, core_max};
    // Around the core button, for the costume tutorial.
    Field<Object> core_upgrade_parent{this, "core_upgrade_parent"};
    Field<Object> rir_parent{this, "rir_parent"};
    HeroDoll doll_;
};

}  // namespace ember
