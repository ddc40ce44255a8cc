/*
 * Fetches a draw from the service and exchanges its price for the prizes. DrawOnServer only reads
 * and checks the answer. SettleDraw notes what depends on the old state, commits price, prizes and
 * track together, and afterwards updates the quests and sends the report.
 */
#include "game/gacha/gacha_draw.h"

#include "base/format.h"
#include "game/gacha/gacha_analytics.h"
#include "game/items/accessory_item.h"
#include "game/items/economy/change.h"
#include "game/items/quest_assistant.h"
#include "game/items/weapon_item.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

constexpr int kMainWeapon = 1;
constexpr int kSubWeapon = 2;

Rewards ReadResult(const std::vector<Row>& rows) {
    Rewards result;
    for (const Row& row : rows) {
        const RewardItem line = RewardItem::Of(row.At("link_kind_value").Int(), row.At("count").Int());
        // One bad line rejects the whole answer. DrawOnServer catches the exception and returns
        // none, so no partial result is ever granted.
        if (line.count < 1 || line.IconName().empty()) throw BadColumn("not a prize");
        AddReward(result, line);
    }
    return result;
}

// Ask before the prizes are granted, since afterwards the player holds a copy of each. Goods are
// never new.
bool IsNew(const RewardItem& line) {
    if (line.IsGoods()) return false;
    CurrentUser& user = CurrentUser::main();
    return line.type == RewardType::weapon ? !user[line.id].retention()
                                           : !user.GetAccessory(line.id).retention();
}

// The draw quests advance by the number of draws, the others by distinct new weapons. Ten draws
// that bring one new main weapon count 10 for the first and 1 for the second.
void CountWeaponQuests(int draws, const std::vector<GachaPrize>& prizes) {
    const auto new_weapons = [&](int type) -> int {
        return std::ranges::count_if(prizes, [type](const GachaPrize& prize) {
            return prize.is_new && prize.line.type == RewardType::weapon &&
                   CurrentUser::main()[prize.line.id].weapon_design().type == type;
        });
    };
    QuestAssistant::Refresh(draws, {QuestID::get_gacha_weapon, QuestID::achive_get_gacha_weapon});
    // Owning a weapon can raise the hero's level.
    if (const int count = new_weapons(kMainWeapon)) {
        QuestAssistant::Refresh(0, NewbieType::rir_level_up);
        QuestAssistant::Refresh(count, {QuestID::get_new_main_weapon});
    }
    if (const int count = new_weapons(kSubWeapon)) {
        QuestAssistant::Refresh(count, {QuestID::get_new_sub_weapon});
        QuestAssistant::Refresh(0, NewbieType::rir_level_up);
    }
    QuestAssistant::Refresh(draws, NewbieType::gacha_weapon);
}

// Experience grows by one for each reward drawn, so 95 becomes 105 after a draw of ten. SettleDraw
// passes this to Commit as the record step, so it must not be called separately as well.
void AdvanceTrack(const GachaRequest& request) {
    GachaItem& item = request.track->item();
    item.set_exp(item.exp() + request.reward_count);
    if (request.starts_cooldown) item.StartSchedule();
    if (request.type == GachaType::core) item.set_core_level(NextCoreLevel(item));
}

}  // namespace

Task<std::optional<Rewards>> DrawOnServer(GachaRequest request) {
    const std::string card = Format("gacha_{0}", request.probability_id);
    const auto rows = co_await BackEndAssistant::main().GetProbability(card, request.reward_count);
    if (!rows || rows->empty()) co_return std::nullopt;
    try {
        co_return ReadResult(*rows);
    } catch (const BadColumn& problem) {
        LogWarning("The draw from {} cannot be read: {}", card, problem.what());
        co_return std::nullopt;
    }
}

std::optional<std::vector<GachaPrize>> SettleDraw(const GachaRequest& request, const Rewards& result) {
    if (!request.CanBePaid()) return std::nullopt;
    const GachaTrack& track = *request.track;
    std::vector<GachaPrize> prizes;
    // Both the new flags and the report describe the state before the exchange, so they are made
    // ahead of Commit.
    for (const RewardItem& line : result) prizes.push_back({line, IsNew(line), track.IsRare(line.Grade())});
    const GachaReport report(request);

    // The caller tells the player of a draw that cannot be paid.
    std::vector<Price> prices = request.prices;
    // The shortage handler is emptied on a copy of the prices, so the player does not get two
    // messages for one failure.
    for (Price& price : prices) price.when_short = [] {};
    const auto advance = [&request]() -> std::vector<RowUpdate> {
        AdvanceTrack(request);
        return {PlayerTable::user_gacha};
    };
    if (!Commit({.prices = std::move(prices), .goods = result, .record = advance})) return std::nullopt;

    if (track.category == GachaCategory::weapon) CountWeaponQuests(request.reward_count, prizes);
    report.Send(result);
    return prizes;
}

}  // namespace ember
