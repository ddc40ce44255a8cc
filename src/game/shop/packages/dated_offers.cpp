/*
 * Decides which dated packages and banners are listed and what their texts and buy button say. The
 * functions take the time as an argument and keep no state, so a caller that passes one `now` to
 * several of them gets answers that agree. Dates come from the product's date_package_design,
 * which may be null for a product without an offer.
 */
#include "game/shop/packages/dated_offers.h"

#include <algorithm>

#include "game/core/localization_assistant.h"
#include "game/core/util/timer_text.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/shop_product_type.h"
#include "game/server/current_user.h"
#include "game/shop/products/product.h"

namespace ember {
namespace {

constexpr int kLimitedTimeCategory = 6;
constexpr int kEventCategory = 7;

int CategoryOf(OfferTab tab) {
    return tab == OfferTab::limited_shop ? kLimitedTimeCategory : kEventCategory;
}

// Both ends are exclusive: an offer from 100 to 200 runs from 101 to 199.
bool Runs(const ShopPackageDateDesign& offer, Ticks now) {
    return offer.start_date < now && now < offer.end_date;
}

}  // namespace

std::vector<int> RunningOffers(OfferTab tab, Ticks now) {
    std::vector<const ShopItem*> running;
    for (const ShopItem& product : CurrentUser::main().shop_inventory) {
        if (product.design().category != CategoryOf(tab)) continue;
        const ShopPackageDateDesign* offer = product.date_package_design();
        if (offer && Runs(*offer, now)) running.push_back(&product);
    }
    // The projection dereferences the offer unchecked, which holds because the loop above admits
    // only products that have one.
    std::ranges::stable_sort(running, {},
                             [](const ShopItem* product) { return product->date_package_design()->order; });
    std::vector<int> ids;
    for (const ShopItem* product : running) ids.push_back(product->id);
    return ids;
}

std::vector<int> BannerGroups(Ticks now) {
    std::vector<int> groups;
    for (const ShopItem& product : CurrentUser::main().shop_inventory) {
        const ShopDesign& design = product.design();
        if (design.set_group <= 0 || design.set_link_reward <= 0) continue;
        const ShopPackageDateDesign* offer = product.date_package_design();
        // Only the end is tested, so a set whose offer has yet to start is already advertised,
        // unlike in RunningOffers.
        if (!offer || offer->end_date <= now) continue;
        if (std::ranges::find(groups, design.set_link_reward) == groups.end()) {
            groups.push_back(design.set_link_reward);
        }
    }
    return groups;
}

std::string EndDateText(const ShopPackageDateDesign& offer) {
    const CalendarTime end = ToCalendar(offer.end_date);
    // Twelve-hour clock: hour 0 gives 12 AM, 12 gives 12 PM and 23 gives 11 PM.
    const int hour = end.hour % 12 == 0 ? 12 : end.hour % 12;
    return Phrase("UI/limit_popup/date", end.year, end.month, end.day,
                  Phrase(end.hour < 12 ? "UI/limit_popup/am" : "UI/limit_popup/pm"), hour);
}

std::string RemainText(Ticks left) {
    return Phrase("UI/limit_popup/time", TimerText(left));
}

OfferButton ButtonOf(const ShopItem& product, Ticks now) {
    const ShopPackageDateDesign* offer = product.date_package_design();
    const std::optional<std::string> price = StorePriceText(product.product_id());
    // Without a store price the button reads "-" and stays closed, even while the offer runs.
    OfferButton button{.price = price.value_or("-"),
                       .enabled = offer && now < offer->end_date && price.has_value()};
    if (!product.IsLimit()) return button;
    button.limit = LimitText(product);
    // Comes last so that "sold out" replaces the price and closes a button that was open above. A
    // product without a limit has returned before this.
    if (IsSoldOut(product)) {
        button.price = Phrase("UI/shop/complete_btn");
        button.enabled = false;
    }
    return button;
}

}  // namespace ember
