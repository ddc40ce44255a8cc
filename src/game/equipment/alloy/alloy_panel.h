#pragma once

#include <optional>

#include "base/signal.h"
#include "engine/canvas/widgets.h"
#include "game/data/ids/item_id.h"
#include "game/data/rows/goods_rows.h"
#include "game/ui/widgets/amount_selector.h"

namespace ember {

// A material or the item it makes, as the alloy shows them: a locked frame when there is nothing there.
class AlloyMaterial final : public Component {
public:
    // A count below 0 shows none.
    void Show(std::optional<ItemID> id, int count);
    void ShowCount(int count);

private:
    Field<Image> img_bg{this, "img_bg"};
    Field<Image> img_icon{this, "img_icon"};
    Field<Text> txt_grade{this, "txt_grade"};
    Field<Text> txt_count{this, "txt_count"};
    Field<Object> img_block{this, "img_block"};
};

// The materials tab's side: the chosen material, what it makes, the chance, the number of tries and their
// price, and the button that mixes.
class AlloyPanel final : public Component {
public:
    void Show(std::optional<ItemID> material);
    void Hide();

private:
    void OnCreate() override;
    void OnSelectorChanged(int tries);
    void RefreshPrice();
    void OnClickSynthesis();

    Field<AlloyMaterial> material{this, "material"};
    Field<AlloyMaterial> result{this, "result"};
    Field<Text> txt_success_rate{this, "txt_success_rate"};
    Field<AmountSelector> selector{this, "selector"};
    Field<Button> btn_synthesis{this, "btn_synthesis"};
    Field<Text> txt_price{this, "txt_price"};
    Field<Text> txt_need{this, "txt_need"};

    Subscriptions subscriptions_;
    Subscription on_refresh_;
    std::optional<ItemID> selected_id_;
    const MaxupItemDesign* design_ = nullptr;
    int maxup_count_ = 0;
};

}  // namespace ember
