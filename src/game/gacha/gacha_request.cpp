/*
 * Builds the request for each way to pay, with its rate card, count and prices fixed from the
 * track's current level. Later steps use the request as it stands, and CanBePaid compares its
 * prices with what the player holds at that time.
 */
#include "game/gacha/gacha_request.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "base/log.h"
#include "game/items/row_lookup.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

constexpr int kBulkCount = 100;

// A level without a ticket price would give its ticket draws away: they cannot be paid.
bool HasTicketPrice(const GachaTrack& track) {
    const GachaSettingDesign& row = track.item().setting_design();
    if (row.goods_count > 0) return true;
    // Prices are asked for repeatedly, so each pair of track and level is logged just once per
    // run: emplace reports false for a pair already in the set.
    static std::set<std::pair<GachaCategory, int>> logged;
    if (logged.emplace(track.category, row.level).second) {
        LogError("Summon track {} has no ticket price at level {}", static_cast<int>(track.category),
                 row.level);
    }
    return false;
}

GachaRequest AtTrackLevel(const GachaTrack& track, GachaType type, int count, std::vector<Price> prices) {
    return {&track, type, track.item().setting_design().link_prob, count, std::move(prices)};
}

}  // namespace

GachaRequest GachaRequest::Ads(const GachaTrack& track) {
    const GachaADSDesign& row = track.item().ads_design();
    return {.track = &track,
            .type = GachaType::ads,
            .probability_id = row.link_prob,
            .reward_count = row.reward_count,
            .starts_cooldown = true};
}

GachaRequest GachaRequest::ExtraAds(const GachaTrack& track) {
    GachaRequest request = Ads(track);
    // The rate card stays that of the first advertisement; only the count may differ, and it too
    // stays when the track sets none.
    request.reward_count = track.extra_ads_count.value_or(request.reward_count);
    request.starts_cooldown = false;
    return request;
}

GachaRequest GachaRequest::Cash(const GachaTrack& track, int count) {
    const double unit = track.item().setting_design().cash_count;
    // The track's price for 100 covers the whole draw, not one unit. With a unit of 50, ten draws
    // cost 500, and 100 cost that price or else 5000.
    const double price =
        count >= kBulkCount ? track.gacha_cash_100_price.value_or(unit * count) : unit * count;
    return AtTrackLevel(track, GachaType::cash, count, {{ItemID::cash, price}});
}

GachaRequest GachaRequest::Ticket(const GachaTrack& track, int count) {
    const double unit = track.item().setting_design().goods_count;
    const double price = HasTicketPrice(track) ? unit * count : kUnaffordable;
    return AtTrackLevel(track, GachaType::ticket, count, {{track.ticket, price}});
}

GachaRequest GachaRequest::TicketAndCash(const GachaTrack& track, int count) {
    if (!HasTicketPrice(track)) {
        // Leaving here also keeps the division below from meeting a ticket price of zero.
        return AtTrackLevel(track, GachaType::ticket, count,
                            {{track.ticket, kUnaffordable}, {ItemID::cash, kUnaffordable}});
    }
    const GachaSettingDesign& row = track.item().setting_design();
    const double tickets = CurrentUser::main()[track.ticket];
    // Only whole draws are covered by tickets. With 7 tickets at 2 per draw, a draw of ten takes 6
    // tickets for three draws and cash for the other seven.
    const double covered = std::min<double>(count, std::floor(tickets / row.goods_count));
    const int unit =
        count >= kBulkCount ? track.cash_per_missing_ticket_of_100.value_or(row.cash_count) : row.cash_count;
    return AtTrackLevel(
        track, GachaType::ticket, count,
        {{track.ticket, covered * row.goods_count}, {ItemID::cash, (count - covered) * unit}});
}

GachaRequest GachaRequest::Core(const GachaTrack& track) {
    const GachaGoodsDesign& row = track.item().goods_design();
    // The rate card and the count come from the goods row, not from the level's setting row.
    return {
        &track, GachaType::core, row.link_prob, row.reward_count, {{row.purchase_id, row.purchase_count}}};
}

bool GachaRequest::CanBePaid() const {
    // An empty price list passes, so an advertisement can always be paid.
    return std::ranges::all_of(prices, &Price::CanBePaid);
}

int NextCoreLevel(const GachaItem& item) {
    // The step stops at the number of goods rows: with five rows, 4 leads to 5 and 5 stays 5.
    return std::min<int>(std::ssize(item.goods_designs()), item.core_level() + 1);
}

}  // namespace ember
