// The analytics events of a summon. The weapon track has its own; the other three share theirs.
#pragma once

#include <vector>

#include "game/gacha/gacha_request.h"
#include "game/items/economy/economy_log.h"
#include "game/items/economy/reward_item.h"

namespace ember {

void LogGachaStart(const GachaRequest& request);

// Make it before the price is taken and the track advances, and send it afterwards.
class GachaReport {
public:
    explicit GachaReport(GachaRequest request);

    void Send(const Rewards& result) const;

private:
    void SendWeaponChunk(std::span<const RewardItem> chunk, const Rewards& result) const;
    void SendSharedChunk(std::span<const RewardItem> chunk) const;
    void SendCashForTickets() const;

    GachaRequest request_;
    LogParameters bigquery_parameters_;
    int gacha_level_;
};

}  // namespace ember
