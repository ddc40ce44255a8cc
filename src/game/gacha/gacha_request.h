#pragma once

#include <vector>

#include "game/gacha/gacha_track.h"
#include "game/items/economy/spending.h"

namespace ember {

// How a draw is paid. The numbers are those that analytics report.
enum class GachaType { ads = 0, cash = 1, ticket = 2, core = 3 };

// One draw as the player asked for it: the card, the count and the price that held at the click.
struct GachaRequest {
    static GachaRequest Ads(const GachaTrack& track);
    // The second advertisement, which is offered after the first and starts no cooldown.
    static GachaRequest ExtraAds(const GachaTrack& track);
    static GachaRequest Cash(const GachaTrack& track, int count);
    static GachaRequest Ticket(const GachaTrack& track, int count);
    // With the tickets that the player holds, and cash for the rest.
    static GachaRequest TicketAndCash(const GachaTrack& track, int count);
    static GachaRequest Core(const GachaTrack& track);

    bool CanBePaid() const;
    bool IsMixed() const { return prices.size() > 1; }

    const GachaTrack* track = nullptr;
    GachaType type{};
    int probability_id = 0;
    int reward_count = 0;
    // None for an advertisement; the tickets and then the cash for a mixed draw.
    std::vector<Price> prices;
    bool starts_cooldown = false;
};

// The price step that follows a goods draw.
int NextCoreLevel(const GachaItem& item);

}  // namespace ember
