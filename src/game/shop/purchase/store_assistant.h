#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/signal.h"
#include "engine/routine/future.h"
#include "game/core/assistant.h"
#include "game/items/shop_item.h"
#include "platform/store.h"

namespace ember {

// Where an offer was shown, for the analytics.
struct PurchasePlace {
    // Outside the shop's own pages.
    bool popup = false;
    std::string remove_ads_purchase_place;
};

// Turns what the store has been paid for into purchase mail or a pass. It goes by the product in the store's
// result, so it needs no page, and serves a purchase of an earlier run as well.
class StoreAssistant final : public IAssistant<StoreAssistant> {
public:
    // Does nothing while another purchase is pending.
    void Buy(const std::string& product_id, PurchasePlace place);

    // For Online::deliver.
    std::optional<Future<bool>> Deliver(const platform::StorePurchase& purchase);

    // With the store's id of the product.
    Signal<const std::string&> delivered;

private:
    std::optional<Future<bool>> DeliverProduct(ShopItem& item, const platform::StorePurchase& purchase);
    std::optional<Future<bool>> DeliverPass(int pass_id, const platform::StorePurchase& purchase);

    // What the player has asked for in this run. Anything else arrives without a pop-up, as the game loads.
    std::map<std::string, PurchasePlace> ordered_;
};

}  // namespace ember
