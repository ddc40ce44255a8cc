#pragma once

#include <string>

#include "base/ticks.h"
#include "game/data/columns.h"
#include "game/data/ids/item_id.h"

namespace ember {

// One shop product.
struct ShopDesign {
    int id = 0;
    int order = 0;
    int category = 0;      // 1 cash, 2 weapon upgrade, 3 item, 4 package, 6 limited-time, 7 event; 0 unlisted
    int product_type = 0;  // a ShopProductType
    int product_value = 0;  // the purchase limit, or the factor on the best gain
    int ad_cooltime = 0;
    int link_package = 0;
    int link_product_id = 0;
    int product_count = 0;
    int buy_type = 0;  // 0 advertisement, 1 goods, anything else the store
    ItemID purchase_id{};
    int purchase_count = 0;
    int purchase_multiple = 0;
    std::string id_google;  // "0" for none
    std::string id_apple;
    int set_group = 0;
    int set_link_reward = 0;
    bool flag_hot = false;
    int efficiency = 0;

    static void Columns(auto& row, auto&& column) {
        column("shop_id", row.id);
        column("shop_order", row.order);
        column("shop_kind", row.category);
        column("product_type", row.product_type);
        column("product_value", row.product_value);
        column("ad_cooltime", row.ad_cooltime);
        column("link_package", row.link_package);
        column("link_product_id", row.link_product_id);
        column("product_count", row.product_count);
        column("buy_type", row.buy_type);
        column("link_buy_goods", row.purchase_id);
        column("buy_goods_count", row.purchase_count);
        column("buy_goods_multiple", row.purchase_multiple);
        column("id_google", row.id_google);
        column("id_apple", row.id_apple);
        column("set_group", row.set_group);
        column("set_link_reward", row.set_link_reward);
        column(TrueIf{"flag_hot", 1}, row.flag_hot);
        column("price_percent", row.efficiency);
    }
};

// One line of a package's contents.
struct ShopPackageDesign {
    int package_group = 0;
    int reward_type = 0;  // a RewardType
    int reward_id = 0;
    int reward_count = 0;

    static constexpr bool kKeyedByPosition = true;

    static void Columns(auto& row, auto&& column) {
        column("package_group", row.package_group);
        column("reward_type", row.reward_type);
        column("reward_value", row.reward_id);
        column("count", row.reward_count);
    }
};

// One window in which a dated product is on sale.
struct ShopPackageDateDesign {
    int index = 0;
    int link_package_id = 0;  // a shop id
    Ticks start_date = 0;     // local time
    Ticks end_date = 0;
    int order = 0;

    static constexpr bool kKeyedByPosition = true;
    // A mistyped date must only close its own offer.
    static constexpr bool kKeepsUnreadableRows = true;

    static void Columns(auto& row, auto&& column) {
        column("date_index", row.index);
        column("link_pkg_id", row.link_package_id);
        column(DateColumn{"start_date"}, row.start_date);
        column(DateColumn{"end_date"}, row.end_date);
        column("pkg_order", row.order);
    }
};

// One entry of the coupon list. `name` is both its code and its Korean title.
struct CouponDesign {
    int id = 0;
    int order = 0;
    std::string name;
    int count = 0;
    std::string expire_date;
    std::string name_en;
    std::string name_jp;
    std::string name_tcn;

    static void Columns(auto& row, auto&& column) {
        column("coupon_id", row.id);
        column("coupon_order", row.order);
        column("coupon_name", row.name);
        column("coupon_count", row.count);
        column("expire_date", row.expire_date);
        column("name_en", row.name_en);
        column("name_jp", row.name_jp);
        column("name_tcn", row.name_tcn);
    }
};

}  // namespace ember
