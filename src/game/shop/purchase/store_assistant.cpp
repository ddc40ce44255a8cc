/*
 * Starts purchases with the store and turns paid ones into mail or a pass. Buy notes where the
 * offer was shown and asks Online for the purchase; the goods come separately through Deliver,
 * which looks the store's id up in the shop table and then in the pass table. Each branch makes
 * its changes in one Commit together with the receipt, and only after that shows pop-ups and logs.
 * The map of ordered products links the two halves: it tells a purchase asked for in this run from
 * one left over.
 */
#include "game/shop/purchase/store_assistant.h"

#include <algorithm>

#include "game/core/util/utility.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/pass_type.h"
#include "game/items/economy/change.h"
#include "game/items/economy/display_reward_page.h"
#include "game/items/economy/economy_log.h"
#include "game/server/current_user.h"
#include "game/server/online.h"
#include "game/shop/entry.h"
#include "game/shop/mailbox/purchase_mail.h"
#include "game/shop/products/product.h"
#include "game/ui/message/messages.h"

namespace ember {
namespace {

const ComponentClass<StoreAssistant> kClass;

template <class Row>
const Row* FindByStoreID(const ChartTable<Row>& table, const std::string& product_id) {
    // A row carries one id for each store, and Online::ProductID picks the one to compare with.
    return table.FindIf(
        [&](const Row& row) { return Online::ProductID(row.id_google, row.id_apple) == product_id; });
}

// Null until every product of the set has been bought.
const ShopDesign* SetBonusOf(const ShopDesign& bought) {
    // A group of 0 or less means that the product belongs to no set.
    if (bought.set_group <= 0) return nullptr;
    // Items outside the set pass the test at once. With counts of 1, 1 and 0 in the set the result
    // is null; the purchase that turns the 0 into 1 completes it, provided it has been counted
    // before this runs.
    const bool complete = std::ranges::all_of(CurrentUser::main().shop_inventory, [&](const ShopItem& item) {
        return item.design().set_group != bought.set_group || item.purchased_count() > 0;
    });
    return complete ? ChartAssistant::main().shop.Find(bought.set_link_reward) : nullptr;
}

void LogPurchase(int shop_id, bool is_pass, const platform::StorePurchase& purchase,
                 const PurchasePlace& place) {
    // A product that the store does not list is still logged, with a default ProductInfo in place
    // of its price and currency.
    const Online::ProductInfo* listed = Online::main().FindProduct(purchase.product_id);
    const Online::ProductInfo product = listed ? *listed : Online::ProductInfo{};
    Online::AFLogIAP("af_purchase", product.price.Text(), product.currency_code, shop_id, purchase.receipt);
    if (is_pass) {
        Online::FALog("shop_cash");
    } else {
        Online::FALog("shop_item", {{ToText(shop_id), 1}});
    }

    // The place is 2 for a pass or a pop-up outside the shop, and 1 for the shop's own pages.
    LogParameters parameters = {{"shop_id", shop_id},
                                {"pass_bool", is_pass ? 1 : 0},
                                {"iap_price", product.price.ToDouble()},
                                {"place", is_pass || place.popup ? 2 : 1}};
    if (shop_id == kRemoveAdsProduct && !place.remove_ads_purchase_place.empty()) {
        parameters.emplace_back("ref", place.remove_ads_purchase_place);
    }
    LogWithLevels("log_shop_iap", parameters);
}

platform::Redemptions PaidBy(const platform::StorePurchase& purchase) {
    return {.receipts = {purchase.receipt}, .grants = {}};
}

}  // namespace

void StoreAssistant::Buy(const std::string& product_id, PurchasePlace place) {
    if (Online::main().purchasing()) return;
    // Noted before the purchase starts, so that a delivery can find it. Entries are not removed
    // afterwards, so a deferred purchase that is approved later in the same run still gets its
    // pop-up.
    ordered_[product_id] = std::move(place);
    Online::main().Purchase(product_id, [](Online::PurchaseResult result, const platform::StorePurchase&) {
        // Only a deferred purchase needs words here; a paid one is announced by its delivery.
        if (result != Online::PurchaseResult::Deferred) return;
        ShowMessage({Phrase("shop/deferred/title"), Phrase("shop/deferred/msg")});
    });
}

// The result is empty when neither table knows the product or the commit was refused. Otherwise it
// is the future of the save, and delivered is raised without waiting for it.
std::optional<Future<bool>> StoreAssistant::Deliver(const platform::StorePurchase& purchase) {
    const ChartAssistant& charts = ChartAssistant::main();
    std::optional<Future<bool>> saved;
    if (const ShopDesign* product = FindByStoreID(charts.shop, purchase.product_id)) {
        saved = DeliverProduct(CurrentUser::main().shop_inventory.GetOrCreate(product->id, product->id),
                               purchase);
    } else if (const PassListDesign* pass = FindByStoreID(charts.pass_list, purchase.product_id)) {
        saved = DeliverPass(pass->shop_id, purchase);
    }
    if (saved) delivered.Raise(purchase.product_id);
    return saved;
}

// Gives nothing directly: the product's id goes into the player's shop mails, from which the
// contents are taken later. The list of mails is filled inside the commit and read again
// afterwards for the announcement.
std::optional<Future<bool>> StoreAssistant::DeliverProduct(ShopItem& item,
                                                           const platform::StorePurchase& purchase) {
    std::vector<const ShopDesign*> mails;
    const auto deliver = [&] {
        // Has to come before SetBonusOf, which reads the purchase counts; otherwise the purchase
        // that completes a set would not bring its bonus.
        CountPurchase(item);
        mails = {&item.design()};
        // The first purchase pays double by mailing the same product twice, and the flag is set in
        // the same commit.
        if (item.first_purchase_cash()) {
            mails.push_back(&item.design());
            item.set_first_purchase(true);
        }
        if (const ShopDesign* bonus = SetBonusOf(item.design())) mails.push_back(bonus);
        std::vector<int> shop_mails = CurrentUser::main().shop_mails();
        // Each mail goes to the front, so the last one added ends up on top: mails 5, 5 and 9 put
        // before an existing 3 give 9, 5, 5, 3.
        for (const ShopDesign* mail : mails) shop_mails.insert(shop_mails.begin(), mail->id);
        CurrentUser::main().set_shop_mails(std::move(shop_mails));
    };
    std::optional<Future<bool>> saved = Commit({.apply = deliver,
                                                .records = {PlayerTable::user_shop, PurchaseMailUpdate()},
                                                .paid = PaidBy(purchase)});
    if (!saved) return saved;

    // Were this to throw, the purchase would be delivered again.
    Guarded("announcing a purchase", [&] {
        Rewards lines;
        for (const ShopDesign* mail : mails) std::ranges::copy(ContentsOf(*mail), std::back_inserter(lines));
        // A purchase left from an earlier run is logged but opens no pop-up.
        if (ordered_.contains(purchase.product_id)) {
            DisplayRewardPage::ShowSentToMail(lines, [] { OpenMailBox(MailCategory::purchased); });
        }
        LogPurchase(item.id, false, purchase, Utility::Get(ordered_, purchase.product_id));
    });
    return saved;
}

// A pass needs no mail: its flag is set on the user directly, and saved with the shop record.
std::optional<Future<bool>> StoreAssistant::DeliverPass(int pass_id,
                                                        const platform::StorePurchase& purchase) {
    std::optional<Future<bool>> saved =
        Commit({.apply = [pass_id] { CurrentUser::main().Set(PassType{pass_id}, true); },
                .records = {PlayerTable::user_shop},
                .paid = PaidBy(purchase)});
    if (!saved) return saved;
    if (ordered_.contains(purchase.product_id)) DisplayRewardPage::ShowPassPurchased();
    // An empty place is enough, since a pass is logged as place 2 in any case.
    LogPurchase(pass_id, true, purchase, {});
    return saved;
}

}  // namespace ember
