/*
 * Runs the limited-time shop: two tabs of dated packages and a banner carousel over the event
 * list. Choosing a tab reads the clock and fills that tab's list through the rules in
 * dated_offers. The banners are pooled objects, so AdsScrollPage has to give them back with Clear;
 * until then a further Setup changes nothing.
 */
#include "game/shop/packages/limited_time_shop_page.h"

#include "base/random.h"
#include "engine/canvas/pager.h"
#include "game/core/localization_assistant.h"
#include "game/core/pool_assistant.h"
#include "game/core/true_time.h"
#include "game/shop/packages/dated_offers.h"
#include "game/shop/products/product.h"
#include "game/shop/purchase/purchase_page.h"

namespace ember {
namespace {

constexpr double kBannerSeconds = 3;

// One banner of the carousel, drawn for the player's language, or else in Korean.
class AdsCell final : public IContent {
public:
    void Setup(int group) {
        object().ResetTransform();
        SetVisible(true);
        const SystemLanguage language = LocalizationAssistant::main().current_language;
        const Sprite* banner = AtlasAssistant::GetIcon(Format("ads_package_{0}_{1}", group, language));
        if (!banner) banner = AtlasAssistant::GetIcon(Format("ads_package_{0}_Korean", group));
        img_ads->set_sprite(banner);
    }

private:
    Field<Image> img_ads{this, "img_ads"};
};

const ComponentClass<AdsCell> kAdsCell;
const ComponentClass<AdsScrollPage> kAdsScrollPage;
const ComponentClass<LimitedTimeShopPage> kClass;

// Which banner comes first is a look, so it leaves the game's chances alone.
Random& BannerChance() {
    static Random chance(SystemUtcNow());
    return chance;
}

}  // namespace

void AdsScrollPage::Setup(const std::vector<int>& groups) {
    // Returning to the event tab comes here again; the banners and their timer carry on instead of
    // being doubled.
    if (!cells_.empty()) return;
    for (const int group : groups) {
        AdsCell* cell = PoolAssistant::main().Emit<AdsCell>("AdsCell");
        // A banner that the pool can't supply is left out, so total_count can be smaller than the
        // number of groups.
        if (!cell) continue;
        scroll->AddPage(cell->object());
        cell->Setup(group);
        cells_.emplace_back(cell);
    }
    current_scroll_index_ = BannerChance().Integer(0, total_count());
    // No timer runs for a single banner or none, so AutoScroll can count on at least two.
    if (total_count() <= 1) return;
    scroll->GoTo(current_scroll_index_, 0);
    // The first wait replaces itself with the repeating routine in the same handle, so Clear can
    // stop whichever of the two is running.
    turning_ = Start(After(Seconds(kBannerSeconds),
                           [this] { turning_ = Start(Every(kBannerSeconds, [this] { AutoScroll(); })); }));
}

void AdsScrollPage::AutoScroll() {
    // Wraps after the last: with three banners, index 2 goes to (2 + 1) % 3 = 0.
    current_scroll_index_ = (current_scroll_index_ + 1) % total_count();
    scroll->GoTo(current_scroll_index_);
}

void AdsScrollPage::Clear() {
    // Stopped before the cells go, since AutoScroll divides by total_count, which is zero once
    // they are gone.
    turning_.Stop();
    // The member is emptied first, so the object already counts as cleared while the banners are
    // handed back. A lease may have lost its cell, hence the check.
    for (const Lease<IContent>& cell : std::exchange(cells_, {})) {
        if (cell) PoolAssistant::main().Restore(*cell);
    }
    current_scroll_index_ = 0;
}

void LimitedTimeShopPage::Show() {
    OpenPage<LimitedTimeShopPage>(SafeAreaType::front_safe_area);
}

void LimitedTimeShopPage::OnPurchaseClicked(int shop_id) {
    const ShopItem* product = FindShopItem(shop_id);
    // The cell's button may be out of date, so the product is looked up and its limit tested again
    // at the click.
    if (!product || IsSoldOut(*product)) return;
    PurchasePage::ShowProduct(shop_id, {.popup = false});
}

void LimitedTimeShopPage::OnCreate() {
    Page::OnCreate();
    // Decided once for the page's life: a festival that starts later shows at the next start of the game.
    tab_event->set_interactable(!RunningOffers(OfferTab::event_shop, TrueTime::NowLocal()).empty());
}

void LimitedTimeShopPage::PreBind() {
    // Setup ignores a carousel that is still filled, so clearing here lets each binding build its
    // banners anew.
    ads_scroll->Clear();
}

void LimitedTimeShopPage::Bind() {
    disposer += menu->chosen.Subscribe([this](int index) {
        OfferTab{index} == OfferTab::limited_shop ? OnValueChangedLimitedShop() : OnValueChangedEventShop();
    });
}

void LimitedTimeShopPage::AfterBind() {
    // The lists are filled only by the handler that Bind subscribes, so this first choice must
    // come after it.
    menu->Choose(static_cast<int>(OfferTab::limited_shop));
}

void LimitedTimeShopPage::Close() {
    Page::Close();
    ads_scroll->Clear();
}

void LimitedTimeShopPage::OnValueChangedLimitedShop() {
    limited_scroll->SetItems(RunningOffers(OfferTab::limited_shop, TrueTime::NowLocal()));
    limited_scroll->JumpTo(0);
}

void LimitedTimeShopPage::OnValueChangedEventShop() {
    // One reading serves both banners and list, so an offer can't end between the two.
    const Ticks now = TrueTime::NowLocal();
    ads_scroll->Setup(BannerGroups(now));
    event_scroll->SetItems(RunningOffers(OfferTab::event_shop, now));
    event_scroll->JumpTo(0);
}

}  // namespace ember
