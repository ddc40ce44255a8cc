#pragma once

#include <memory>
#include <optional>
#include <span>

#include "game/data/ids/item_id.h"
#include "game/gacha/entry.h"
#include "game/items/gacha_item.h"
#include "game/server/shop_records.h"

namespace ember {

class CurrentUser;
struct Charts;

// Everything in which one summon track differs from the others.
struct GachaTrack {
    static std::span<const GachaTrack> All();
    static const GachaTrack& Of(GachaCategory category) { return All()[static_cast<int>(category)]; }

    // The player's progress on it.
    GachaItem& item() const;
    // Whether the advertisement draw or the goods draw can be made now, or a level reward waits.
    bool HasSomethingToTake() const;
    // Whether a draw at the track's present level seldom gives that grade or a better one.
    bool IsRare(int grade) const;

    GachaCategory category;
    GachaItem* (PlayerGacha::*progress)() const;
    ChartTable<GachaProbabilityUIDesign> Charts::* odds;
    ItemID ticket;
    const char* error_key;
    // Where one of these is missing, the tables' usual price or count holds.
    std::optional<double> gacha_cash_100_price;
    std::optional<int> cash_per_missing_ticket_of_100;
    std::optional<int> extra_ads_count;
    // Names the track in the events that all but the weapon track share.
    int box_id = 0;
    bool logs_level_rewards = false;
};

}  // namespace ember
