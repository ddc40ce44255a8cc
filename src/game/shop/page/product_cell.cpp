/*
 * Draws a shop product and starts the purchase that fits its buy type. LookOf gathers everything
 * about the button in one ButtonLook, and ShowButton copies it to the controls, so text, icon,
 * colour and state come from the same decision. The cell redraws itself on a timer and on
 * ItemCounter's signal, which keeps timers and affordability current.
 */
#include "game/shop/page/product_cell.h"

#include "game/items/economy/price_label.h"
#include "game/shop/products/buying.h"
#include "game/shop/products/product.h"
#include "game/shop/purchase/purchase_page.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {
namespace {

// Four redraws a second, so that the cooldown text from GetTimer doesn't visibly skip seconds.
constexpr double kRedrawSeconds = 0.25;

struct ButtonLook {
    std::string text;
    std::string icon;
    // The defaults describe a closed button; the cooldown and sold-out looks rely on them.
    std::string sprite = "ui_button_grey";
    bool enabled = false;
    std::optional<Price> price;
};

// The first match wins: a product that is both cooling down and sold out shows its timer.
ButtonLook LookOf(ShopItem& product) {
    if (IsCoolingDown(product)) return {product.GetTimer(), "ui_clock"};
    if (IsSoldOut(product)) return {Phrase("UI/shop/complete_btn")};
    const BuyType type = BuyTypeOf(product.design());
    if (type == BuyType::ads) return {Phrase("ui/buff/ad_btn"), "ui_video", "ui_button_blue", true};
    if (type == BuyType::goods) {
        // The only look that carries a price. It is kept even when it can't be paid, which lets
        // ShowButton tell "too expensive" from "closed".
        const Price price = GoodsPriceOf(product);
        return {Format("{0:N0}", price.amount), NameOf(price.item), "ui_button_ember", price.CanBePaid(),
                price};
    }
    const std::optional<std::string> price = StorePriceText(product.product_id());
    return {price.value_or("-"), "", "ui_button_green", price.has_value()};
}

}  // namespace

void ProductCell::Initialize() {
    subscriptions += OnClick(btn_purchase, [this] { OnPurchaseClicked(); });
}

void ProductCell::OnEnable() {
    on_refresh_ = ItemCounter::refresh.Subscribe([this] { Redraw(); });
    Start(Every(kRedrawSeconds, [this] { Redraw(); }));
}

void ProductCell::UpdateContent(const int& shop_id) {
    ShopItem* product = FindShopItem(shop_id);
    if (!product) return;
    txt_title->set_text(Phrase(Format("shop/{0}/name", shop_id)));
    txt_limit->SetVisible(product->IsLimit());
    txt_limit->set_text(LimitText(*product));
    img_hot->SetActive(product->design().flag_hot);
    ShowButton(*product);
    ShowProduct(*product);
}

void ProductCell::ShowButton(ShopItem& product) {
    const ButtonLook look = LookOf(product);
    btn_purchase->image()->SetSprite(look.sprite);
    btn_purchase->set_interactable(look.enabled);
    // Empty for all but goods, so a reused cell doesn't keep an earlier price here.
    btn_short->Cover(look.price);
    img_goods->SetVisible(!look.icon.empty());
    img_goods->set_sprite(AtlasAssistant::GetIcon(look.icon));
    txt_price->set_text(look.text);
    // The short colour needs a price and a closed button; a sold-out product has no price and
    // keeps the normal colour.
    txt_price->color = look.price && !look.enabled ? PriceLabel::kShort : PriceLabel::kPayable;
    // Marks an ad that can be watched now; during the cooldown the look is disabled and the dot
    // goes out.
    dot->SetActive(look.enabled && BuyTypeOf(product.design()) == BuyType::ads);
}

void ProductCell::OnPurchaseClicked() const {
    const ShopItem* product = FindShopItem(item());
    if (!product) return;
    switch (BuyTypeOf(product->design())) {
        case BuyType::ads:
            return BuyWithAd(item(), AdPlace::shop);
        case BuyType::goods:
            return BuyWithGoods(item());
        case BuyType::inapp:
            return PurchasePage::ShowProduct(item());
    }
}

}  // namespace ember
