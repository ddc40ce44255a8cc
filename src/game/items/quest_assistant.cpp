#include "game/items/quest_assistant.h"

#include <optional>
#include <vector>

#include "base/numbers.h"
#include "engine/scene/template_registry.h"
#include "game/core/true_time.h"
#include "game/items/economy/change.h"
#include "game/items/newbie_item.h"
#include "game/items/quest_item.h"
#include "game/server/current_user.h"
#include "game/server/daily_resets.h"

namespace ember {
namespace {

const ComponentClass<QuestAssistant> kClass;

bool IsCounting() {
    return QuestAssistant::Exists() && QuestAssistant::main().initialize;
}

// The quests that "complete the daily quests" is about.
bool IsDailyTask(QuestID id) {
    return (id >= QuestID::play_time && id <= QuestID::use_defence_ticket) ||
           (id >= QuestID::daily_weapon_decompose && id <= QuestID::daily_ads_weapon_upgrade);
}

// Whether there is a quest for them to count on.
bool RecountDailyTasks(CurrentUser& user) {
    int done = 0;
    for (const QuestItem& quest : user.quest_inventory) {
        if (IsDailyTask(quest.id) && quest.active() && (quest.complete() || quest.rewarded())) ++done;
    }
    QuestItem* const total = user.quest_inventory.Find(QuestID::complete_daily_quest);
    if (!total) return false;
    total->set_count(done);
    return true;
}

std::optional<QuestID> QuestOfGaining(ItemID id) {
    switch (id) {
        case ItemID::cash:
            return QuestID::get_cash;
        case ItemID::game_money:
            return QuestID::get_game_money;
        case ItemID::core:
            return QuestID::get_core;
        default:
            return std::nullopt;
    }
}

// What the player gains counts for the quests that ask for it.
void CountChange(const PlayerChange& change) {
    if (change.change <= 0) return;
    if (change.table == PlayerTable::user_inventory) {
        const std::optional<QuestID> quest = QuestOfGaining(ItemID{change.id});
        if (quest) QuestAssistant::Refresh(Saturate(change.change), {*quest});
    } else if (const int levels = CurrentUser::main().AccountLevelsGained(change); levels > 0) {
        QuestAssistant::Refresh(levels, {QuestID::account_level_up});
    }
}

}  // namespace

Routine QuestAssistant::SetupAsync() {
    CurrentUser& user = CurrentUser::main();
    DailyQuestReset(user, DailyQuests::active);
    TrueTime::Schedule(schedule);
    listening_ = user.changed.Subscribe(CountChange);
    initialize = true;
    co_await NextFrame();
}

void QuestAssistant::Refresh(int count, std::initializer_list<QuestID> ids) {
    if (!IsCounting()) return;
    // What play counts is income: the counts wait for the next save. The cells redraw once the counts are
    // made.
    std::vector<QuestID> counted;
    if (!Commit({.kind = ChangeKind::income, .apply = [&] {
                     CurrentUser& user = CurrentUser::main();
                     for (const QuestID id : ids) {
                         // Loading makes a record for every quest that has a row.
                         QuestItem* const quest = user.quest_inventory.Find(id);
                         if (!quest || !quest->design()) continue;
                         quest->set_count(quest->count() + count);
                         counted.push_back(id);
                         if (IsDailyTask(id) && RecountDailyTasks(user))
                             counted.push_back(QuestID::complete_daily_quest);
                     }
                 }}))
        return;
    for (const QuestID id : counted) main().refresh.Raise(id);
}

void QuestAssistant::Refresh(int count, NewbieType type, int target_id) {
    if (!IsCounting()) return;
    NewbieItem& chain = CurrentUser::main().newbie_item();
    if (chain.complete()) return;
    // Like the quests' counts, the mission's count is income and waits for the next save.
    Commit({.kind = ChangeKind::income, .apply = [&] { chain.Validate(type, count, target_id); }});
    main().refresh_newbie_indicator.Raise();
}

}  // namespace ember
