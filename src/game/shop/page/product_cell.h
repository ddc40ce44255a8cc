#pragma once

#include "game/items/economy/shortage_button.h"
#include "game/items/shop_item.h"
#include "game/ui/controls.h"

namespace ember {

// What the shop's two kinds of row share: a product's name, limit and buy button. Its item is the product's
// id, and it follows the purse and the clock by itself.
class ProductCell : public Cell<int> {
protected:
    virtual void ShowProduct(const ShopItem& product) = 0;

    Field<Text> txt_descript{this, "txt_descript"};

private:
    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override { on_refresh_.Reset(); }
    void UpdateContent(const int& shop_id) override;
    void ShowButton(ShopItem& product);
    void OnPurchaseClicked() const;

    Field<Text> txt_title{this, "txt_title"};
    Field<Text> txt_limit{this, "txt_limit"};
    Field<Object> img_hot{this, "img_hot"};
    Field<Button> btn_purchase{this, "btn_purchase"};
    Field<Image> img_goods{this, "btn_purchase/img_goods"};
    Field<Text> txt_price{this, "btn_purchase/txt_price"};
    Field<Object> dot{this, "btn_purchase/red_dot"};
    Field<ShortageButton> btn_short{this, "btn_short"};
    Subscription on_refresh_;
};

}  // namespace ember
