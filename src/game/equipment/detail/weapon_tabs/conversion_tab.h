#pragma once

#include "engine/canvas/widgets.h"
#include "game/items/economy/price_label.h"
#include "game/ui/widgets/amount_selector.h"
#include "game/ui/widgets/burst.h"

namespace ember {

class WeaponItem;

// The weapon tab that converts spare copies into crystals, batch by batch, for whetstones.
class ConversionTab final : public Component {
public:
    // `setup` starts the amount at the most again, as on choosing the tab.
    void Show(const WeaponItem& weapon, bool setup);

private:
    void OnCreate() override;
    void ShowAmount();
    void OnClickConvert();

    // One card for each copy of a batch, up to as many as there are.
    Field<Object> materials{this, "materials"};
    Field<Text> txt_material_count{this, "txt_material_count"};
    Field<Object> arrow_on{this, "arrow_on"};
    Field<Object> arrow_off{this, "arrow_off"};
    Field<Image> img_result{this, "img_result"};
    Field<Text> txt_result_count{this, "txt_result_count"};
    Field<AmountSelector> amount{this, "amount"};
    Field<Button> btn_convert{this, "btn_convert"};
    Field<PriceLabel> price{this, "btn_convert"};
    Field<Burst> burst{this, "burst"};
    Subscriptions clicks_;
    int weapon_id_ = 0;
};

}  // namespace ember
