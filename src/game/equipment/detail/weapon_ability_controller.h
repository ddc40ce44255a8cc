/*
 * Declares the component that binds a weapon's upgrade controls to the scene and remembers which
 * weapon they stand for. Show has to come before any click is handled, because both handlers work
 * on the remembered id.
 */
#pragma once

#include "engine/canvas/widgets.h"
#include "game/items/economy/price_label.h"
#include "game/ui/widgets/burst.h"
#include "game/ui/widgets/hold_button.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {

class WeaponItem;

// The parts of the detail page that only a weapon has: the counters of its materials, and the level-up and
// limit-break buttons of its ability tab.
class WeaponAbilityController final : public Component {
public:
    void Show(int weapon_id);
    // Leaves the id as it was; the next Show replaces it.
    void Hide() { SetPartsVisible(false); }

private:
    void OnCreate() override;
    // Const, yet the item can be changed through it: the weapon belongs to the current user, not
    // to this component.
    WeaponItem& weapon() const;
    void SetPartsVisible(bool visible);
    void RefreshGoods();
    void RefreshLevelup();
    void RefreshMaxup();
    void OnClickLevelup();
    void OnClickMaxup();

    Field<Burst> burst{this, "burst"};

    Field<Object> goods{this, "goods"};
    Field<Image> img_maxup_goods{this, "wp_maxup_goods/img_goods"};
    Field<ItemCounter> wp_maxup_goods{this, "wp_maxup_goods/txt_count"};

    Field<HoldButton> btn_levelup{this, "btn_levelup"};
    Field<Text> txt_levelup_descript{this, "btn_levelup/txt_label"};
    // Hidden once the level reaches its current cap.
    Field<Object> levelup_prices{this, "btn_levelup/prices"};
    Field<PriceLabel> levelup_01{this, "btn_levelup/first"};
    Field<PriceLabel> levelup_02{this, "btn_levelup/second"};

    Field<Button> btn_maxup{this, "btn_maxup"};
    Field<Text> txt_maxup_descript{this, "btn_maxup/txt_label"};
    Field<PriceLabel> maxup_01{this, "btn_maxup/first"};
    Field<PriceLabel> maxup_02{this, "btn_maxup/second"};
    Field<Object> maxup_lock{this, "maxup_lock"};

    Subscriptions clicks_;
    // An id rather than a pointer, so nothing here depends on where the item is stored.
    int weapon_id_ = 0;
};

}  // namespace ember
