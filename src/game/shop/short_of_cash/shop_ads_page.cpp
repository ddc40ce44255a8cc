/*
 * Offers one advertisement product for cash, or the way to the shop's cash tab, and refreshes the
 * button, count and timer on every update.
 */
#include "game/shop/short_of_cash/shop_ads_page.h"

#include "game/server/current_user.h"
#include "game/server/daily_resets.h"
#include "game/shop/page/shop_page.h"
#include "game/shop/products/buying.h"
#include "game/shop/products/product.h"

namespace ember {
namespace {

const ComponentClass<ShopAdsPage> kClass;

}  // namespace

void ShopAdsPage::PreBind() {
    // Comes before the first OnUpdate, so that the count shown is today's and not that of the last
    // day played.
    DailyShopReset(CurrentUser::main());
    txt_amount->set_text(Phrase(Format("shop/{0}/dec", kAdsCashProduct)));
    OnUpdate();
}

void ShopAdsPage::Bind() {
    disposer += OnClick(btn_ads, [] { BuyWithAd(kAdsCashProduct, AdPlace::short_of_cash); });
    disposer += OnClick(btn_shop, [this] {
        Close();
        ShopPage::Show(ShopCategory::cash);
    });
}

void ShopAdsPage::OnUpdate() {
    ShopItem* item = FindShopItem(kAdsCashProduct);
    btn_ads->set_interactable(item && IsAvailable(*item));
    // Without the product the button is already off, and the other texts stay as they are.
    if (!item) return;
    txt_limit->set_text(Phrase("UI/shop/daily_btn", item->purchased_count(), item->design().product_value));
    // A running cool-down wins over the sold-out text when both apply.
    if (IsCoolingDown(*item)) return txt_timer->set_text(item->GetTimer());
    txt_timer->set_text(Phrase(IsSoldOut(*item) ? "UI/shop/complete_btn" : "ui/buff/ad_btn"));
}

}  // namespace ember
