#pragma once

#include <initializer_list>

#include "game/core/assistant.h"
#include "game/data/ids/quest_id.h"

namespace ember {

// Counts what the player does toward the quests.
class QuestAssistant final : public IAssistant<QuestAssistant> {
public:
    // Adds `count` to each quest. Nothing counts before the service is set up, so loading is no progress.
    static void Refresh(int count, std::initializer_list<QuestID> ids);

    bool initialized = false;
};

}  // namespace ember
