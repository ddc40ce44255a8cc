/*
 * Adds one amount to the count of each listed quest, and does nothing until the service exists and
 * is initialized.
 */
#include "game/hud/quests/quest_assistant.h"

#include "game/items/quest_item.h"
#include "game/server/current_user.h"

namespace ember {

void QuestAssistant::Refresh(int count, std::initializer_list<QuestID> ids) {
    if (!Exists() || !main().initialized) return;
    for (const QuestID id : ids) {
        QuestItem& quest = CurrentUser::main()[id];
        quest.set_count(quest.count() + count);
    }
}

}  // namespace ember
