/*
 * Opens item boxes in two steps: first draw the contents, then exchange the boxes for them.
 * BoxLines gives the reward lines of a box, DrawBoxes asks the back end for one card per line and
 * has ReadBoxDraws turn the rows into rewards, and SettleBoxes commits the boxes and the rewards
 * together. Drawing changes nothing the player holds, so an attempt that fails before SettleBoxes
 * costs no boxes. Quests and analytics are told only after the commit has succeeded.
 */
#include "game/equipment/boxes/box_draws.h"

#include <cmath>
#include <memory>
#include <span>

#include "base/format.h"
#include "base/log.h"
#include "game/data/chart_assistant.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/change.h"
#include "game/items/economy/economy_log.h"
#include "game/items/quest_assistant.h"
#include "game/items/weapon_item.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/server/online.h"
#include "game/server/save.h"
#include "game/ui/ui_assistant.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {
namespace {

constexpr int kMainWeapon = 1;
constexpr int kSubWeapon = 2;
// The analytics take the granted lines ten at a time.
constexpr std::ptrdiff_t kLinesPerReport = 10;

using Answer = std::optional<std::vector<Row>>;

// Resolves an id against the goods table first, then accessories, then weapons, so an id found in
// two of them takes the earlier meaning. None means an unknown id or a count that is negative,
// infinite or not a number.
std::optional<RewardItem> ReadLine(const Row& row) {
    const ChartAssistant& charts = ChartAssistant::main();
    const int id = row.At("link_kind_value").Int();
    const double count = row.At("count").Double();
    if (!std::isfinite(count) || count < 0) return std::nullopt;
    if (charts.goods.Contains(id)) return RewardItem::Goods(ItemID{id}, count);
    // Goods keep a fractional count, but gear comes in whole copies: 2.7 becomes 2, and 0.5
    // becomes 0, which ReadBoxDraws then leaves out.
    const double copies = std::floor(count);
    if (ItemCounter::IsAccessory(id) && charts.accessory.Contains(id)) return RewardItem::Of(id, copies);
    if (charts.weapon.Contains(id)) return RewardItem{id, copies, RewardType::weapon};
    return std::nullopt;
}

// The card and the shared answer are taken by value, because this coroutine can outlive the
// DrawCard that started it.
Routine AskCard(std::string card, int count, std::shared_ptr<std::optional<Answer>> answer) {
    Answer rows = co_await BackEndAssistant::main().GetProbability(card, count);
    *answer = std::move(rows);
}

Task<Answer> DrawCard(std::string card, int count, double answer_seconds) {
    // The call runs on a service, so that it may end after this wait has given up on it.
    const auto answer = std::make_shared<std::optional<Answer>>();
    UIAssistant::main().Start(AskCard(card, count, answer));
    co_await UntilOrTimeout([answer] { return answer->has_value(); }, answer_seconds);
    if (!answer->has_value()) {
        LogWarning("The card {} gave no answer within {} seconds", card, answer_seconds);
        co_return std::nullopt;
    }
    // This may still be an empty Answer, when the call ended in time but without rows; DrawBoxes
    // treats that like a timeout.
    co_return **answer;
}

// Counts reward lines, not copies: a line with 3 copies of a weapon not yet owned adds 1. It reads
// ownership as it is now, so it has to run before the draws are granted.
int NewWeapons(const Rewards& draws, int type) {
    CurrentUser& user = CurrentUser::main();
    return static_cast<int>(std::ranges::count_if(draws, [&](const RewardItem& line) {
        return line.type == RewardType::weapon && line.count >= 1 && !user[line.id].retention() &&
               user[line.id].weapon_design().type == type;
    }));
}

void CountQuests(int count, int new_main, int new_sub) {
    QuestAssistant::Refresh(count, {QuestID::use_item_box, QuestID::achive_use_item_box});
    QuestAssistant::Refresh(count, NewbieType::open_box);
    if (new_main > 0) {
        QuestAssistant::Refresh(new_main, {QuestID::get_new_main_weapon});
        QuestAssistant::Refresh(0, NewbieType::rir_level_up);
    }
    if (new_sub > 0) {
        QuestAssistant::Refresh(new_sub, {QuestID::get_new_sub_weapon});
        QuestAssistant::Refresh(0, NewbieType::rir_level_up);
    }
}

void Report(ItemID box, const Rewards& draws) {
    const int id = static_cast<int>(box);
    Online::FALog("box_open", {{std::to_string(id), 1}});
    LogParameters parameters{{"box_id", id}};
    const std::span<const RewardItem> all(draws);
    // With 25 lines the slices hold 10, 10 and 5, all added to the parameters of a single log
    // entry.
    for (std::ptrdiff_t first = 0; first < std::ssize(all); first += kLinesPerReport) {
        AddLines(parameters, "get_reward",
                 all.subspan(first, std::min(kLinesPerReport, std::ssize(all) - first)));
    }
    Online::BigQueryLog("log_open_box", std::move(parameters));
}

}  // namespace

std::optional<Rewards> ReadBoxDraws(const std::vector<Row>& rows) {
    Rewards draws;
    // A single unreadable line rejects the whole draw, so the caller gets either every reward or
    // none, and never settles boxes for part of their contents.
    try {
        for (const Row& row : rows) {
            const std::optional<RewardItem> line = ReadLine(row);
            if (!line) {
                LogWarning("A box gave a line that names nothing known, or a bad count");
                return std::nullopt;
            }
            if (line->count > 0) AddReward(draws, *line);
        }
    } catch (const BadColumn& problem) {
        LogWarning("A box's draw cannot be read: {}", problem.what());
        return std::nullopt;
    }
    return draws;
}

Task<std::optional<Rewards>> DrawBoxes(std::vector<int> lines, int count, double answer_seconds) {
    std::vector<Row> rows;
    // A failed card spoils the whole attempt, but the attempt still draws its other cards.
    bool failed = false;
    // The cards are drawn one after another, each with its own time limit, so three lines at 5
    // seconds can take about 15 seconds in all.
    for (const int line : lines) {
        const Answer answer = co_await DrawCard(Format("box_reward_{0}", line), count, answer_seconds);
        if (!answer) {
            failed = true;
            continue;
        }
        rows.insert(rows.end(), answer->begin(), answer->end());
    }
    if (failed) co_return std::nullopt;
    co_return ReadBoxDraws(rows);
}

std::vector<int> BoxLines(ItemID box) {
    std::vector<int> lines;
    const BoxDesign* row = ChartAssistant::main().box.Find(box);
    if (!row) return lines;
    // Links of 0 or below are unused places: 101, 0, 103, 0, 0 gives 101 and 103. A line that is
    // linked twice is kept twice and so drawn twice.
    for (const int line : {row->link_reward_01, row->link_reward_02, row->link_reward_03, row->link_reward_04,
                           row->link_reward_05}) {
        if (line > 0) lines.push_back(line);
    }
    return lines;
}

bool SettleBoxes(ItemID box, int count, const Rewards& draws) {
    if (count < 1) return false;
    // Both counts are taken before the commit, since afterwards the new weapons would already be
    // owned and neither count would find them.
    const int new_main = NewWeapons(draws, kMainWeapon);
    const int new_sub = NewWeapons(draws, kSubWeapon);
    // The boxes leave with their contents, whatever those are. The caller answers a shortage.
    const Price boxes{box, static_cast<double>(count), [] {}};
    if (!Commit({.prices = {boxes}, .goods = draws})) return false;

    CountQuests(count, new_main, new_sub);
    Report(box, draws);
    return true;
}

}  // namespace ember
