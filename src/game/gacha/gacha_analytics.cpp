/*
 * Turns a summon into analytics events, in two phases. LogGachaStart reports the purchase at the
 * start. A GachaReport notes balances and levels when it is built, and Send later combines them
 * with the prizes, in chunks. Weapon summons take their event names from a table by payment type,
 * while the other tracks share one summary event.
 */
#include "game/gacha/gacha_analytics.h"

#include "base/format.h"
#include "base/numbers.h"
#include "game/server/current_user.h"
#include "game/server/online.h"

namespace ember {
namespace {

// The limit counts prize lines, so a result of 23 lines goes out as chunks of 10, 10 and 3.
constexpr size_t kChunkLength = 10;

struct WeaponEvents {
    const char* buy;
    const char* get;
    const char* summary;
};

// The row is picked by the number of the GachaType: ads is 0 and core is 3. A new type needs its
// row at the matching position, or the index runs past the table.
const WeaponEvents& WeaponEventsOf(GachaType type) {
    static constexpr WeaponEvents kEvents[] = {
        {"gacha_ad_buy", "gacha_ad_get", "log_gacha_ad"},
        {"gacha_cash_buy", "gacha_cash_get", "log_gacha_cash"},
        {"gacha_ticket_buy", "gacha_ticket_get", "log_gacha_ticket"},
        {"gacha_goods_buy", "gacha_goods_get", "log_gacha_core"},
    };
    return kEvents[static_cast<int>(type)];
}

bool IsWeapon(const GachaRequest& request) {
    return request.track->category == GachaCategory::weapon;
}

}  // namespace

void LogGachaStart(const GachaRequest& request) {
    if (!IsWeapon(request)) return;
    const char* event = WeaponEventsOf(request.type).buy;
    if (request.type == GachaType::ads) return Online::FALog(event);

    int bought = request.type == GachaType::core ? 1 : request.reward_count;
    // The first price of a mixed draw is the ticket part. Ten draws with 4 tickets spent report 4
    // here, not 10, and the cash part follows in SendCashForTickets.
    if (request.IsMixed()) bought = Saturate(request.prices.front().amount);
    Online::FALog(event, {{ToText(request.track->item().level()), bought}});
}

GachaReport::GachaReport(GachaRequest request)
    : request_(std::move(request)), gacha_level_(request_.track->item().level()) {
    // An advertisement has no price, and front() on an empty list is undefined.
    if (request_.prices.empty()) return;
    if (IsWeapon(request_) && request_.type == GachaType::core) {
        bigquery_parameters_.emplace_back("goods_lv", NextCoreLevel(request_.track->item()));
    }
    const Price& price = request_.prices.front();
    // The price has not been taken yet, so the balance left is worked out: 50 held and 30 asked
    // gives 20.
    bigquery_parameters_.emplace_back("keep_goods", CurrentUser::main()[price.item] - price.amount);
    if (request_.IsMixed()) {
        bigquery_parameters_.emplace_back("use_goods", Saturate(price.amount));
    } else {
        bigquery_parameters_.emplace_back("use_goods", price.amount);
    }
}

void GachaReport::Send(const Rewards& result) const {
    for (size_t first = 0; first < result.size(); first += kChunkLength) {
        const auto chunk = std::span(result).subspan(first, std::min(kChunkLength, result.size() - first));
        IsWeapon(request_) ? SendWeaponChunk(chunk, result) : SendSharedChunk(chunk);
    }
    if (request_.IsMixed()) SendCashForTickets();
}

void GachaReport::SendWeaponChunk(std::span<const RewardItem> chunk, const Rewards& result) const {
    const WeaponEvents& events = WeaponEventsOf(request_.type);
    LogParameters weapons;
    for (const RewardItem& line : result) weapons.emplace_back(ToText(line.id), Saturate(line.count));
    Online::FALog(events.get, weapons);

    LogParameters summary = {{"gacha_lv", gacha_level_}};
    AddLines(summary, "get_weapon", chunk);
    if (request_.type == GachaType::ads) {
        summary.push_back(SkipFlag());
        summary.emplace_back("count", request_.reward_count);
    }
    LogWithLevels(events.summary, summary, bigquery_parameters_);
}

void GachaReport::SendSharedChunk(std::span<const RewardItem> chunk) const {
    LogParameters summary = {{"box_id", request_.track->box_id}};
    AddLines(summary, "get_reward", chunk);
    if (request_.type == GachaType::ads) {
        summary.push_back(SkipFlag());
    } else {
        summary.emplace_back("type", static_cast<int>(request_.type));
    }
    LogWithLevels("log_gacha_02", summary, bigquery_parameters_);
}

void GachaReport::SendCashForTickets() const {
    LogParameters summary;
    if (!IsWeapon(request_)) summary.emplace_back("box_id", request_.track->box_id);
    summary.emplace_back("use_cash", Saturate(request_.prices.back().amount));
    // Send runs after the payment, so this balance is already the remaining one and nothing is
    // subtracted.
    summary.emplace_back("keep_goods", CurrentUser::main()[ItemID::cash]);
    LogWithLevels(IsWeapon(request_) ? "log_gacha_add" : "log_gacha_add_02", summary);
}

}  // namespace ember
