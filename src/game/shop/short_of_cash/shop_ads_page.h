#pragma once

#include "game/ui/controls.h"

namespace ember {

// Answers a price in cash that cannot be paid with two ways out: an advertisement, or the shop.
class ShopAdsPage final : public Page {
    void PreBind() override;
    void Bind() override;
    void OnUpdate() override;

    Field<Text> txt_amount{this, "txt_amount"};
    Field<Button> btn_ads{this, "btn_ads"};
    Field<Text> txt_limit{this, "txt_limit"};
    Field<Text> txt_timer{this, "txt_timer"};
    Field<Button> btn_shop{this, "btn_shop"};
};

}  // namespace ember
