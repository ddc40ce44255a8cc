/*
 * Builds an offer from a shop product or a pass and sells it in a pop-up. Both public entries
 * check that the thing can still be bought, fill an Offer and hand it to Show, which stores it in
 * the page for PreBind to read. A tap only starts the purchase; the goods arrive through
 * StoreAssistant, whose delivered signal closes the page. Meanwhile OnUpdate keeps the price,
 * spinner and button in step with the store.
 */
#include "game/shop/purchase/purchase_page.h"

#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/items/economy/reward_item_cell.h"
#include "game/server/current_user.h"
#include "game/server/online.h"
#include "game/shop/products/product.h"
#include "game/ui/reading/reading_page.h"

namespace ember {
namespace {

const ComponentClass<PurchasePage> kClass;

constexpr int kMostColumns = 5;

}  // namespace

void PurchasePage::ShowProduct(int shop_id, PurchasePlace place) {
    ShopItem* item = FindShopItem(shop_id);
    if (!item || !IsAvailable(*item)) return;
    Offer offer{.product_id = item->product_id(),
                .name = Phrase(Format("shop/{0}/name", shop_id)),
                .description = Phrase(Format("shop/{0}/dec", shop_id)),
                .picture = Format(IsPackage(item->design()) ? "package_{0}" : "shop_{0}", shop_id),
                .lines = ContentsOf(item->design()),
                .first_purchase = item->first_purchase_cash(),
                .place = std::move(place)};
    // For a product of one line this matches DeliverProduct, which mails the product twice on a
    // first purchase: a line of 50 is listed as 50 and 50.
    if (offer.first_purchase) offer.lines.push_back(offer.lines.at(0));
    if (const ShopPackageDateDesign* dated = item->date_package_design()) offer.ends = dated->end_date;
    Show(std::move(offer));
}

void PurchasePage::ShowPass(PassType type) {
    const PassListDesign* pass = ChartAssistant::main().pass_list.Find(type);
    if (!pass || CurrentUser::main()[type]) return;
    Show({.product_id = Online::ProductID(pass->id_google, pass->id_apple),
          .name = Phrase(Format("pass/{0}/name", pass->shop_id)),
          .description = Phrase(Format("pass/{0}/msg", pass->shop_id)),
          .picture = "stage_pass"});
}

void PurchasePage::Show(Offer offer) {
    OpenPage<PurchasePage>(SafeAreaType::front_safe_area,
                           [&](PurchasePage& page) { page.offer_ = std::move(offer); });
}

void PurchasePage::PreBind() {
    txt_name->set_text(offer_.name);
    txt_descript->set_text(offer_.description);
    img_product->set_sprite(AtlasAssistant::GetIcon(offer_.picture));
    first_cash->SetActive(offer_.first_purchase);
    items->SetActive(!offer_.lines.empty());
    // The lower bound keeps an empty offer from asking for 0 columns; 3 lines give 3 columns and 7
    // give 5.
    items->Get<GridGroup>()->columns = std::clamp(static_cast<int>(offer_.lines.size()), 1, kMostColumns);
    RewardItemCell::Fill(*items, offer_.lines);
    OnUpdate();
}

void PurchasePage::Bind() {
    // Not while it opens, where the second tap of a double tap would land on the button.
    disposer += OnClick(btn_purchase, [this] {
        if (state() == State::Opened && !Ended()) StoreAssistant::main().Buy(offer_.product_id, offer_.place);
    });
    disposer += OnClick(btn_detail, [] { OpenDocument(Document::purchases); });
    // Compared by id, because a delivery of another product, perhaps bought in an earlier run,
    // must not close this page.
    disposer += StoreAssistant::main().delivered.Subscribe([this](const std::string& product_id) {
        if (product_id == offer_.product_id) Close();
    });
}

void PurchasePage::OnUpdate() {
    const std::optional<std::string> price = StorePriceText(offer_.product_id);
    const bool pending = Online::main().purchasing();
    txt_price->set_text(price.value_or("-"));
    txt_price->SetVisible(!pending);
    spinner->SetActive(pending);
    // Without a price from the store the text is "-" and the button stays off.
    btn_purchase->set_interactable(price && !pending && !Ended());
}

bool PurchasePage::Ended() const {
    // An offer without an end, or a true time that is not known yet, counts as still on sale. The
    // end itself is excluded: with an end of 12:00, the offer is over at 12:00 sharp.
    return offer_.ends && TrueTime::IsKnown() && TrueTime::NowLocal() >= *offer_.ends;
}

}  // namespace ember
