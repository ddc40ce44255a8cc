/*
 * Shows one store product as an offer wherever a template places it, and hides the offer when it
 * cannot be bought. OnLoad takes the product, the content that unlocks it and the place from the
 * template. RefreshPurchase then decides visibility on enable and whenever the player is
 * refreshed, and fills in the price. A tap hands over to the purchase page.
 */
#include "engine/scene/template_node.h"
#include "game/core/project.h"
#include "game/data/ids/content_id.h"
#include "game/server/current_user.h"
#include "game/shop/buffs/buff_ads_page.h"
#include "game/shop/products/product.h"
#include "game/shop/purchase/purchase_page.h"

namespace ember {
namespace {

const ComponentClass<InstantAdsShop> kClass;

}  // namespace

void InstantAdsShop::OnLoad(const TemplateNode& node) {
    Component::OnLoad(node);
    shop_id = node.Integer("shop-id", kRemoveAdsProduct);
    menu_content_id = node.Integer("content", static_cast<int>(ContentID::content_menu));
    // A place name that matches no enumerator falls back to buff, as a missing one does.
    purchase_place =
        EnumFromName<AdsPurchasePlace>(node.Text("place", "buff")).value_or(AdsPurchasePlace::buff);
}

void InstantAdsShop::OnEnable() {
    subscriptions_ += OnClick(btn_purchase, [this] { OnPurchase(); });
    // A purchase arrives by mail; once it is taken, the offer goes.
    subscriptions_ += CurrentUser::main().refreshed.Subscribe([this] { RefreshPurchase(); });
    // Changes made while it was disabled went unheard, because OnDisable drops the subscriptions,
    // so the state is read afresh.
    RefreshPurchase();
}

void InstantAdsShop::RefreshPurchase() {
    const ShopItem* product = FindShopItem(shop_id);
    const bool offered = Project::ContentUnLock(menu_content_id) && product && !IsSoldOut(*product);
    SetVisible(offered);
    if (offered) Setup();
}

void InstantAdsShop::Setup() {
    const ShopItem* product = FindShopItem(shop_id);
    const std::optional<std::string> price = product ? StorePriceText(product->product_id()) : std::nullopt;
    txt_price->set_text(price.value_or("-"));
    // While the store gives no price, the offer stays visible with "-" and a button that does not
    // respond.
    btn_purchase->set_interactable(product && price && !IsSoldOut(*product));
}

void InstantAdsShop::OnPurchase() {
    const ShopItem* product = FindShopItem(shop_id);
    // Looks the product up again, since it may have sold out after the button was last set.
    if (!product || IsSoldOut(*product)) return;
    PurchasePage::ShowProduct(shop_id, {.popup = true, .remove_ads_purchase_place = NameOf(purchase_place)});
}

}  // namespace ember
