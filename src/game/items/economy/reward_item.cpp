/*
 * Finds out what a reward line is from its id and type, and merges and grants such lines. Describe
 * looks the line up in the charts, and the icon, name, grade, count text and table are all read
 * from its answer. A line that matches no chart has no table, which is what marks it as impossible
 * to grant.
 */
#include "game/items/economy/reward_item.h"

#include "base/numbers.h"
#include "game/core/localization_assistant.h"
#include "game/data/chart_assistant.h"
#include "game/items/accessory_item.h"
#include "game/items/costume_item.h"
#include "game/items/economy/change.h"
#include "game/items/weapon_item.h"
#include "game/server/current_user.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {
namespace {

struct Description {
    std::string icon;
    std::string name_key;
    int grade = 0;
    // Where it is stored; none for what cannot be granted.
    std::optional<PlayerTable> table;
};

// An id must be in the chart that fits the line's type, or the search falls through to the end.
// The result is built anew on each call, so nothing here goes stale.
Description Describe(const RewardItem& line) {
    const ChartAssistant& charts = ChartAssistant::main();
    const int id = line.id;
    // Goods are tried first, and IsGoods rules out only costumes and buffs: a line typed as a
    // weapon whose id is in the goods chart is still described as goods.
    if (const auto* goods = charts.goods.Find(id); goods && line.IsGoods()) {
        return {NameOf(ItemID{id}), Format("item/{0}/name", id), goods->ui_grade,
                PlayerTable::user_inventory};
    }
    if (const auto* weapon = charts.weapon.Find(id); weapon && line.type == RewardType::weapon) {
        return {Format("wp_{0}", id), Format("weapon/{0}/name", id), weapon->grade, PlayerTable::user_weapon};
    }
    if (const auto* accessory = charts.accessory.Find(id);
        accessory && (line.type == RewardType::ring || line.type == RewardType::pendant)) {
        return {Format("acc_{0}", id), Format("acc/{0}/name", id), accessory->grade,
                PlayerTable::user_accessory};
    }
    if (const auto* costume = charts.costume.Find(id); costume && line.type == RewardType::costume) {
        return {Format("CS_{0:00}", id), Format("costume/{0}/name", id), costume->costume_grade,
                PlayerTable::user_costume};
    }
    // Grade 0, no name and no table; a buff alone keeps an icon.
    return {.icon = line.type == RewardType::buff ? "stage_pass" : ""};
}

}  // namespace

// Guesses the type from the id alone: accessories first, then goods, and whatever is left is taken
// for a weapon, even an id that no chart knows. It never yields a costume or a buff, so those need
// their type given.
RewardItem RewardItem::Of(int id, double count) {
    const ChartAssistant& charts = ChartAssistant::main();
    if (const AccessoryDesign* accessory = charts.accessory.Find(id)) {
        return {id, count, accessory->type == AccessoryType::ring ? RewardType::ring : RewardType::pendant};
    }
    return {id, count, charts.goods.Contains(id) ? RewardType::goods : RewardType::weapon};
}

// Costumes are numbered from 1 like the first goods, so only their type tells them apart.
bool RewardItem::IsGoods() const {
    return type != RewardType::costume && type != RewardType::buff &&
           ChartAssistant::main().goods.Contains(id);
}

bool RewardItem::CanBeGranted() const {
    return Describe(*this).table.has_value();
}

std::optional<PlayerTable> RewardItem::Table() const {
    return Describe(*this).table;
}

std::string RewardItem::IconName() const {
    return Describe(*this).icon;
}

std::string RewardItem::Name() const {
    const std::string key = Describe(*this).name_key;
    return key.empty() ? "" : Phrase(key);
}

std::string RewardItem::CountText() const {
    // What cannot be granted shows no count, whatever `count` holds.
    if (!Describe(*this).table) return "";
    return Format("x{0}", IsGoods() ? ItemCounter::Count(ItemID{id}, count) : ToText(count));
}

int RewardItem::Grade() const {
    return Describe(*this).grade;
}

void AddReward(Rewards& rewards, const RewardItem& line) {
    // Id and type must both match: goods 1 with counts 5 and 3 become one line of 8, while costume
    // 1 stays a line of its own.
    const auto same = std::ranges::find_if(
        rewards, [&](const RewardItem& other) { return other.id == line.id && other.type == line.type; });
    if (same == rewards.end()) {
        rewards.push_back(line);
    } else {
        same->count += line.count;
    }
}

Future<bool> GrantAndSave(const Rewards& rewards, std::vector<RowUpdate> records,
                          const platform::Redemptions& paid) {
    // A refused change becomes a ready false, so the caller cannot tell it from a change that was
    // made but whose first write was not confirmed.
    return Commit({.goods = rewards, .records = std::move(records), .paid = paid})
        .value_or(Future<bool>::Ready(false));
}

}  // namespace ember
