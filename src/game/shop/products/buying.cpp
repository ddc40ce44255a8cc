/*
 * Carries out purchases paid with an advertisement or with goods the player owns. Both ways check
 * that the product is available, then meet in PurchaseProcess, which commits price, count and
 * contents together and shows the reward. Analytics and quests follow only after a commit that
 * succeeded.
 */
#include "game/shop/products/buying.h"

#include "game/items/economy/change.h"
#include "game/items/economy/display_reward_page.h"
#include "game/items/economy/economy_log.h"
#include "game/items/quest_assistant.h"
#include "game/server/current_user.h"
#include "game/server/online.h"
#include "game/shop/products/product.h"

namespace ember {
namespace {

// One null covers an unknown id, a sold-out product and one that is cooling down.
ShopItem* FindAvailable(int shop_id) {
    ShopItem* item = FindShopItem(shop_id);
    return item && IsAvailable(*item) ? item : nullptr;
}

// Takes the price, counts and grants one purchase, all in one change. None when the price cannot be paid.
std::optional<LogParameters> PurchaseProcess(ShopItem& item, std::vector<Price> prices) {
    CurrentUser& user = CurrentUser::main();
    const Rewards lines = ContentsOf(item.design());
    const ItemID goods{item.design().link_product_id};
    // Must be read before Commit, which changes the balance; the log reports it beside the balance
    // afterwards.
    const double before = user[goods];

    // Handed to Commit as its record step, so the count is not raised ahead of the commit. It
    // names the shop table only for a limited product, since CountPurchase changes nothing for the
    // others.
    const auto count = [&item]() -> std::vector<RowUpdate> {
        CountPurchase(item);
        if (!item.IsLimit()) return {};
        return {PlayerTable::user_shop};
    };
    if (!Commit({.prices = std::move(prices), .goods = lines, .record = count})) return std::nullopt;
    DisplayRewardPage::Show(lines);
    return LogParameters{
        {"keep_befor_goods", before}, {"keep_goods", user[goods]}, {"get_goods", lines.at(0).count}};
}

void OnAdWatched(ShopItem& item, AdPlace place) {
    // The advertisement is the payment, so the list of prices is empty.
    if (!PurchaseProcess(item, {})) return;
    const ItemID goods{item.design().link_product_id};
    if (goods == ItemID::cash) QuestAssistant::Refresh(1, {QuestID::daily_ads_cash});
    if (goods == ItemID::weapon_upgrade) QuestAssistant::Refresh(1, {QuestID::daily_ads_weapon_upgrade});

    Online::AFLog("af_ad_goods", "goods_id", item.id);
    Online::FALog("ad_goods", {{ToText(item.id), 1}});
    LogWithLevels("log_shop_ad", {{"shop_id", item.id}, SkipFlag(), {"place", static_cast<int>(place)}});
}

}  // namespace

void BuyWithAd(int shop_id, AdPlace place) {
    // Asked first so that no advertisement runs for a product that cannot be had.
    if (!FindAvailable(shop_id)) return;
    Online::main().ShowRewardAds(Online::AdsType::other, [shop_id, place](bool completed) {
        // Looked up afresh, because the product may have sold out or begun to cool down while the
        // advertisement ran. One broken off grants nothing.
        if (ShopItem* item = FindAvailable(shop_id); item && completed) OnAdWatched(*item, place);
    });
}

void BuyWithGoods(int shop_id) {
    ShopItem* item = FindAvailable(shop_id);
    if (!item) return;
    // Taken before the purchase is counted: GoodsPriceOf depends on purchased_count, so afterwards
    // it could give the next, higher price.
    const Price price = GoodsPriceOf(*item);
    CurrentUser& user = CurrentUser::main();
    const double before = user[price.item];
    const std::optional<LogParameters> goods = PurchaseProcess(*item, {price});
    if (!goods) return;

    Online::FALog("shop_item", {{ToText(shop_id), 1}});
    LogWithLevels("log_shop",
                  {{"shop_id", shop_id},
                   {"keep_befor_price", before},
                   {"keep_price", user[price.item]},
                   {"use_price", price.amount}},
                  *goods);
}

}  // namespace ember
