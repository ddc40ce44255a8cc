#pragma once

#include "engine/canvas/widgets.h"
#include "game/items/economy/price_label.h"
#include "game/ui/widgets/burst.h"

namespace ember {

class AccessoryItem;

// The part of a ring's or pendant's ability tab that tries its upgrade: the chance, and a button that takes
// the material and a spare copy on every try.
class UpgradePanel final : public Component {
public:
    void Show(const AccessoryItem& accessory);

private:
    void OnCreate() override;
    void OnClickUpgrade();

    Field<Text> txt_success_rate{this, "txt_success_rate"};
    Field<Button> btn_upgrade{this, "btn_upgrade"};
    Field<Text> txt_upgrade{this, "btn_upgrade/txt_label"};
    Field<Object> prices{this, "btn_upgrade/prices"};
    Field<PriceLabel> material{this, "btn_upgrade/first"};
    Field<PriceLabel> copy{this, "btn_upgrade/second"};
    Field<Burst> burst{this, "burst"};
    Subscriptions clicks_;
    int accessory_id_ = 0;
};

}  // namespace ember
