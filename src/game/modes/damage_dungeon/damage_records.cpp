/*
 * Keeps the player's best damage and milestone claims in step with the service. Opening the mode
 * sends the best, reads the rank back and loads the milestones before the entry page appears,
 * since that page draws from these records. Later a run raises the best locally and sends it
 * separately, while a claim marks its milestone and pays its goods in one step.
 */
#include "game/modes/damage_dungeon/damage_records.h"

#include "base/format.h"
#include "game/core/config.h"
#include "game/core/localization_assistant.h"
#include "game/data/chart_assistant.h"
#include "game/hud/menus/rule_menu.h"
#include "game/items/economy/display_reward_page.h"
#include "game/items/economy/economy_log.h"
#include "game/items/economy/reward_item.h"
#include "game/items/mode_statistics.h"
#include "game/modes/damage_dungeon/damage_pages.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/ui/message/messages.h"
#include "game/ui/ui_assistant.h"
#include "rules/rankings.h"

namespace ember {
namespace {

const std::string kColumn(kDamageRanking.column);

Routine LoadDamageRecords() {
    // Records already in memory are kept, so claims made since they were loaded are not
    // overwritten by another read.
    if (!CurrentUser::main().damage_dungeon_items.empty()) co_return;
    const StoredRow row = co_await BackEndAssistant::main().GetMyData(PlayerTable::user_damagedungeon);
    ReadDamageRecords(row);
}

void ReadOwnRank(const Row& entry) {
    // Starts from a copy of the present entry, so a column absent from the answer keeps its old
    // value.
    RankingItem own = CurrentUser::main().damage_ranking();
    entry.Read("rank", [&own](const TypedColumn& rank) { own.ranking = rank.Int(); });
    entry.Read("score", [&own](const TypedColumn& score) { own.score = score.Double(); });
    entry.Read("nickname", [&own](const TypedColumn& name) { own.nickname = name.Text(); });
    CurrentUser::main().SetRankingEntry(kColumn, std::move(own));
}

}  // namespace

Routine OpenWhenRanked() {
    BackEndAssistant& gateway = BackEndAssistant::main();
    const std::string ranking = Config::damage_ranking_uuid();
    // Sent before the rank is read, so that the place fetched below takes this score into account.
    const bool stored =
        co_await gateway.UpdateMyRanking(ranking, kColumn, CurrentUser::main().damage_ranking().score);
    // Tested before the plain failure, because a ranking under reset has its own message and would
    // otherwise be reported as a network fault.
    if (gateway.reset_ranking_time) {
        ShowMessage({.title = Phrase("content/tr/title"), .text = Phrase("content/tr/msg2")});
        co_return;
    }
    if (!stored) {
        ShowMessage(NetworkNotWorkMessage());
        co_return;
    }
    // No value means that the call failed; an empty list is a valid answer.
    const std::optional<std::vector<Row>> entry = co_await gateway.GetMyRankingEntry(ranking);
    if (!entry) {
        ShowMessage(NetworkNotWorkMessage());
        co_return;
    }
    // A player without a score has no place yet.
    if (!entry->empty()) ReadOwnRank(entry->front());
    co_await LoadDamageRecords();
    OpenDamageEntry();
    UIAssistant::main().Close<RuleMenu>();
}

void ReadDamageRecords(const StoredRow& row) {
    auto& records = CurrentUser::main().damage_dungeon_items;
    records.Clear(row.reading());
    // Each milestone of the table gets a record before the row is read, so one without a column in
    // the row still exists and can be claimed.
    for (const DamageDungeonRewardDesign& milestone : ChartAssistant::main().damage_dungeon_reward)
        records.Emplace(row.reading(), milestone.id, milestone.id);
    // A column such as d_3 holding 1 marks milestone 3 as claimed, and 0 leaves it open. The
    // records must exist by now, as an id that is not found is rejected.
    row.ForEachId("d_", [&records](int id, const TypedColumn& column) {
        DamageDungeonItem* record = records.Find(id);
        if (!record) throw BadColumn("there is no such milestone");
        record->set_rewarded(column.Int() != 0);
    });
    CurrentUser::main().Unqueue(row.reading(), PlayerTable::user_damagedungeon);
}

bool RaiseBestDamage(double damage) {
    CurrentUser& user = CurrentUser::main();
    // Written as a negated comparison so that a NaN is refused too. An equal score is no new best:
    // 500 against 500 returns false.
    if (!(damage > user.damage_ranking().score)) return false;
    user.set_best_damage(damage);
    return true;
}

Routine SendBestDamage() {
    // The answer is not used: the best is already kept locally, and OpenWhenRanked sends it again.
    co_await BackEndAssistant::main().UpdateMyRanking(Config::damage_ranking_uuid(), kColumn,
                                                      CurrentUser::main().damage_ranking().score);
}

bool CanClaimMilestone(int id) {
    const DamageDungeonItem* record = CurrentUser::main().damage_dungeon_items.Find(id);
    return record && !record->rewarded() &&
           CurrentUser::main().damage_ranking().score >= record->design().damage;
}

bool ClaimMilestone(int id) {
    // Checked again here, whatever the button showed, so a second click on a claimed milestone
    // pays nothing. It also guarantees that the Find below returns a record.
    if (!CanClaimMilestone(id)) return false;
    CurrentUser& user = CurrentUser::main();
    DamageDungeonItem& record = *user.damage_dungeon_items.Find(id);
    const DamageDungeonRewardDesign& milestone = record.design();
    const auto item = static_cast<ItemID>(milestone.reward_id);
    // The mark is set inside the claim, together with the goods. A refused claim returns before
    // the log line, so only paid milestones are logged.
    if (!ClaimRewards({.apply = [&record] { record.set_rewarded(true); },
                       .goods = {RewardItem::Goods(item, milestone.reward_count)},
                       .records = {PlayerTable::user_damagedungeon}}))
        return false;
    // keep_goods is read after the claim, so it is the balance that the claim left.
    LogWithLevels("log_dg_rank_bouns",
                  {{"stage", id}, {"get_goods", milestone.reward_count}, {"keep_goods", user[item]}});
    return true;
}

}  // namespace ember
