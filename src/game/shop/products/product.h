// The rules of a shop product that every page agrees on: what it gives, what it costs and when it is sold.
#pragma once

#include <optional>
#include <string>

#include "game/items/economy/reward_item.h"
#include "game/items/economy/spending.h"
#include "game/items/shop_item.h"

namespace ember {

enum class BuyType { ads, goods, inapp };

inline constexpr int kAdsCashProduct = 100;
inline constexpr int kRemoveAdsProduct = 300;

BuyType BuyTypeOf(const ShopDesign& design);
bool IsPackage(const ShopDesign& design);
// Whether its amount is a multiple of the player's best gain.
bool PaysByBestGain(const ShopDesign& design);
// What one purchase gives: a package's rows, or else exactly one line.
Rewards ContentsOf(const ShopDesign& design);

// Null when the table has no such product.
ShopItem* FindShopItem(int shop_id);
bool IsSoldOut(const ShopItem& item);
// It also forgets a cool-down that has ended.
bool IsCoolingDown(ShopItem& item);
bool IsAvailable(ShopItem& item);
// Counts a purchase against the product's limit, and starts its cool-down.
void CountPurchase(ShopItem& item);

// Of the next purchase of a product that is paid with goods.
Price GoodsPriceOf(const ShopItem& item);
// "USD 5"; none for a product that the store does not sell.
std::optional<std::string> StorePriceText(const std::string& product_id);
// "Today 1/3"; empty without a limit.
std::string LimitText(const ShopItem& item);

}  // namespace ember
