#pragma once

#include <optional>
#include <string>

#include "base/ticks.h"

#include "game/data/ids/pass_type.h"
#include "game/items/economy/reward_item.h"
#include "game/shop/purchase/store_assistant.h"
#include "game/ui/controls.h"

namespace ember {

// The pop-up through which everything that costs real money is bought. It closes when its product has been
// delivered.
class PurchasePage final : public Page {
public:
    // Neither opens for something unknown, or that cannot be bought again.
    static void ShowProduct(int shop_id, PurchasePlace place = {});
    static void ShowPass(PassType type);

private:
    struct Offer {
        std::string product_id;
        std::string name;
        std::string description;
        std::string picture;
        Rewards lines;
        bool first_purchase = false;
        PurchasePlace place;
        // The local time at which a dated package stops being sold; the pop-up may be left open past it.
        std::optional<Ticks> ends;
    };

    static void Show(Offer offer);
    void PreBind() override;
    void Bind() override;
    void OnUpdate() override;
    bool Ended() const;

    Field<Text> txt_name{this, "txt_name"};
    Field<Text> txt_descript{this, "txt_descript"};
    Field<Object> first_cash{this, "first_cash"};
    Field<Image> img_product{this, "img_product"};
    Field<Object> items{this, "items"};
    Field<Button> btn_purchase{this, "btn_purchase"};
    Field<Text> txt_price{this, "txt_price"};
    Field<Object> spinner{this, "spinner"};
    Field<Button> btn_detail{this, "btn_detail"};
    Offer offer_;
};

}  // namespace ember
