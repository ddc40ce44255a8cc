/*
 * Answers what a shop product contains, costs and allows, from its design row and the user's
 * record of it. The row, the page and the buying code all ask here, so what is shown and what is
 * granted follow the same rules. CountPurchase is the one function that changes the record, and
 * the sold-out, cooldown and price answers depend on what it writes.
 */
#include "game/shop/products/product.h"

#include "game/core/localization_assistant.h"
#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/shop_product_type.h"
#include "game/server/current_user.h"
#include "game/server/online.h"

namespace ember {
namespace {

constexpr int kLastSingleItemCategory = 3;

ShopProductType TypeOf(const ShopDesign& design) {
    return ShopProductType{design.product_type};
}

double AmountOf(const ShopDesign& design) {
    switch (TypeOf(design)) {
        // For gold and core product_value is a multiplier: a best gain of 500 and a value of 4
        // give 2000. Since the best gain can change, so can the amount between two calls.
        case ShopProductType::game_money:
            return CurrentUser::main().best_gain_gold() * design.product_value;
        case ShopProductType::core:
            return CurrentUser::main().best_gain_core() * design.product_value;
        default:
            return design.product_count;
    }
}

}  // namespace

BuyType BuyTypeOf(const ShopDesign& design) {
    const BuyType type{design.buy_type};
    // Any buy type other than these two is treated as a store purchase.
    return type == BuyType::ads || type == BuyType::goods ? type : BuyType::inapp;
}

bool IsPackage(const ShopDesign& design) {
    // Category 3 still holds one kind of goods; from 4 on, the contents come from the package
    // table.
    return design.category > kLastSingleItemCategory;
}

bool PaysByBestGain(const ShopDesign& design) {
    return TypeOf(design) == ShopProductType::game_money || TypeOf(design) == ShopProductType::core;
}

Rewards ContentsOf(const ShopDesign& design) {
    if (!IsPackage(design)) return {{design.link_product_id, AmountOf(design)}};
    Rewards lines;
    for (const ShopPackageDesign& row : ChartAssistant::main().shop_package) {
        // Lines keep the order of the table, and a group without rows gives an empty list.
        if (row.package_group != design.link_package) continue;
        lines.push_back({row.reward_id, static_cast<double>(row.reward_count), RewardType{row.reward_type}});
    }
    return lines;
}

ShopItem* FindShopItem(int shop_id) {
    return CurrentUser::main().shop_inventory.Find(shop_id);
}

bool IsSoldOut(const ShopItem& item) {
    // Removing advertisements counts as sold out once the user has it, even if no purchase was
    // counted.
    if (item.id == kRemoveAdsProduct && CurrentUser::main().remove_ads()) return true;
    // Here product_value is the limit: with 3, the product is still sold at a count of 2 and stops
    // at 3.
    return item.IsLimit() && item.purchased_count() >= item.design().product_value;
}

bool IsCoolingDown(ShopItem& item) {
    return item.IsCoolingDown();
}

bool IsAvailable(ShopItem& item) {
    return !IsCoolingDown(item) && !IsSoldOut(item);
}

void CountPurchase(ShopItem& item) {
    if (!item.IsLimit()) return;
    item.set_purchased_count(item.purchased_count() + 1);
    const ShopDesign& design = item.design();
    // Only advertisement products wait between purchases. The cooldown is in seconds, so 300 ends
    // 300 * kTicksPerSecond ticks from now; below 1 there is none.
    if (TypeOf(design) == ShopProductType::ads && design.ad_cooltime >= 1) {
        item.set_next_time(TrueTime::Now() + design.ad_cooltime * kTicksPerSecond);
    }
}

Price GoodsPriceOf(const ShopItem& item) {
    const ShopDesign& design = item.design();
    Price price{design.purchase_id, static_cast<double>(design.purchase_count)};
    // A rising price starts with the second purchase. With a purchase_count of 100 it runs 100,
    // 200, 400, 600, as the count of earlier purchases goes from 0 to 3.
    if (design.purchase_multiple != 0 && item.purchased_count() >= 1) {
        price.amount =
            static_cast<float>(design.purchase_count) * 2 * static_cast<float>(item.purchased_count());
    }
    return price;
}

std::optional<std::string> StorePriceText(const std::string& product_id) {
    const Online::ProductInfo* product = Online::main().FindProduct(product_id);
    // None means the store does not know the product, which a caller must tell apart from a price.
    if (!product) return std::nullopt;
    return Format("{0} {1:N0}", product->currency_code, product->price.ToDouble());
}

std::string LimitText(const ShopItem& item) {
    const auto text = [&](const char* key) {
        return Phrase(key, item.purchased_count(), item.design().product_value);
    };
    switch (TypeOf(item.design())) {
        case ShopProductType::day_limit:
            return text("UI/shop/daily_btn");
        case ShopProductType::limit:
            return text("UI/shop/limit_btn");
        case ShopProductType::ads:
            return text("UI/shop/ad_btn");
        // The other types have no limit to show, so their text stays empty.
        default:
            return "";
    }
}

}  // namespace ember
