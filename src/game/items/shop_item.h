#pragma once

#include <optional>
#include <string>

#include "base/ticks.h"
#include "game/data/rows/shop_rows.h"
#include "game/server/change_log.h"
#include "game/server/reading.h"
#include "game/server/table_param.h"
#include "platform/store.h"

namespace ember {

// What the player has bought of one shop product. Each setter queues the product's column in user_shop.
class ShopItem {
public:
    explicit ShopItem(int id) : id(id) {}

    int id;
    // Purchases that count against the product's limit.
    int purchased_count() const { return purchased_count_; }
    void set_purchased_count(int count);
    // When an advertisement product can be taken again, on the server clock.
    std::optional<Ticks> next_time() const { return next_time_; }
    void set_next_time(std::optional<Ticks> time);
    // Whether an advertisement product waits for its next time, which has not passed.
    bool IsCoolingDown() const;
    // The dated offer that the counts belong to; 0 for none.
    int date_package_index() const { return date_package_index_; }
    void set_date_package_index(int index);
    // Whether the first-purchase bonus has been used.
    bool first_purchase() const { return first_purchase_; }
    void set_first_purchase(bool used);
    // Counts from no purchase and no wait again.
    void StartOver();

    const ShopDesign& design() const;
    // Null unless this is a limited-time or event product with an offer.
    const ShopPackageDateDesign* date_package_design() const;
    bool IsLimit() const;
    // Whether it is a limited-time or event product.
    bool IsDated() const;
    // Whether this is a cash product whose first-purchase bonus is still to be had.
    bool first_purchase_cash() const;

    // The product's id in this platform's store.
    const std::string& product_id() const;
    // The store's price and currency; 0 and the empty text for a product that the store does not list.
    platform::Price iap_price() const;
    std::string iap_price_code() const;

    // The time left until `next_time`, which stops at the last value shown; empty when there is none.
    std::string GetTimer();

    // The text of the column "s_{id}".
    std::string Serialize() const;
    // Throws BadColumn, changing nothing, for a malformed text.
    void Deserialize(Reading, const TypedColumn& column);

private:
    void Queue() const;

    Saved<int> purchased_count_ = 0;
    std::optional<Ticks> next_time_;
    Saved<int> date_package_index_ = 0;
    Saved<bool> first_purchase_ = false;
    Ticks span_ = 0;
};

}  // namespace ember
