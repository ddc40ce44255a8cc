#pragma once

#include <array>

#include "base/named_enum.h"
#include "game/data/ids/buff_id.h"
#include "game/shop/entry.h"
#include "game/ui/controls.h"

namespace ember {

class BuffAdsPage;
class BuffSchedule;

// Starts the buffs: the first two starts of each are free, every later one costs an advertisement.
class BuffAdsController final : public Controller {
public:
    void Setup(BuffAdsPage& page);
    // Nothing for a buff that runs already.
    void OnClickAds(BuffAdsPage& page, BuffID id);
    // Counts the start and saves it, with the free starts used when it is a free one; the main screen's
    // strip runs the buff from there.
    static void OnRewardBuff(BuffSchedule& schedule, bool free);
};

// One buff's row: what it does, and its button, which shows the time left while it runs.
class BuffAdsCell final : public Component {
public:
    void Refresh(BuffID id);

private:
    void RefreshTimer();

    Field<Button> btn_buff{this, "btn_buff"};
    Field<Object> ads{this, "btn_buff/ads"};
    Field<Text> txt_timer{this, "btn_buff/txt_timer"};
    Field<Text> txt_effect{this, "txt_effect"};
    BuffID id_{};
    RoutineHandle timer_;
};

// Where the remove-ads offer was shown; the names go to the analytics.
// clang-format off
EMBER_NAMED_ENUM(AdsPurchasePlace,
    buff = 0,
    draw = 1,
    miss = 2,
    off = 3)
// clang-format on

// The remove-ads product, where advertisements are asked for. It hides once it has been bought.
class InstantAdsShop final : public Component {
public:
    void RefreshPurchase();

private:
    void OnLoad(const TemplateNode& node) override;
    void OnEnable() override;
    void OnDisable() override { subscriptions_.Clear(); }
    void Setup();
    void OnPurchase();

    Field<Button> btn_purchase{this, "btn_purchase"};
    Field<Text> txt_price{this, "btn_purchase/txt_price"};
    AdsPurchasePlace purchase_place = AdsPurchasePlace::buff;
    int shop_id = 0;
    int menu_content_id = 0;
    Subscriptions subscriptions_;
};

// The four advertisement buffs, with the offer that removes the advertisements for good.
class BuffAdsPage final : public PageOf<BuffAdsController> {
public:
    static void Show(BuffPlace place);

    BuffAdsCell& cell(BuffID id) const { return *cells[static_cast<int>(id) - 1]; }
    InstantAdsShop& shop() const { return *ads_shop; }
    BuffPlace log_place = BuffPlace::hud;

private:
    void PreBind() override { controller().Setup(*this); }
    void Bind() override;

    std::array<Field<BuffAdsCell>, 4> cells{
        {{this, "cell_attack"}, {this, "cell_speed"}, {this, "cell_gold"}, {this, "cell_core"}}};
    std::array<Field<Button>, 4> buttons{{{this, "cell_attack/btn_buff"},
                                          {this, "cell_speed/btn_buff"},
                                          {this, "cell_gold/btn_buff"},
                                          {this, "cell_core/btn_buff"}}};
    Field<InstantAdsShop> ads_shop{this, "ads_shop"};
};

}  // namespace ember
