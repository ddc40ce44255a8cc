// What the limited-time shop lists and how a dated package reads: the rules that its page and its tests
// share.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ticks.h"
#include "game/items/shop_item.h"

namespace ember {

// The two tabs of the limited-time shop, in their order.
enum class OfferTab { limited_shop, event_shop };

// The products of the tab whose offer runs at the local time `now` (strictly after its start and before its
// end), by the offer's order; equal orders keep the shop's.
std::vector<int> RunningOffers(OfferTab tab, Ticks now);

// The set bonuses that the event tab's banners advertise: once each, in shop order, for every set product
// whose offer has not ended.
std::vector<int> BannerGroups(Ticks now);

// "Until 1/31/2030 11 PM": the offer's end in the local time.
std::string EndDateText(const ShopPackageDateDesign& offer);
// "12:05:09 left"; the hours may exceed a day.
std::string RemainText(Ticks left);

// The buy button of a dated package at the local time `now`.
struct OfferButton {
    std::string price;
    // "Limit 1/3"; empty for a product without a limit.
    std::string limit;
    bool enabled = false;
};
OfferButton ButtonOf(const ShopItem& product, Ticks now);

}  // namespace ember
