// Paying quests. A reward and the quest's new state are saved together, so that each is paid once. `y` is the
// height on the canvas at which the reward is announced.
#pragma once

#include <functional>

#include "game/data/ids/quest_id.h"

namespace ember {

// False, and nothing happens, unless the quest is complete and not yet rewarded. An achievement goes on to
// its next level.
bool ClaimQuest(QuestID id, double y);

// Pays a rewarded daily quest once more, after an advertisement, and then calls `on_paid`.
void ClaimQuestExtra(QuestID id, double y, std::function<void()> on_paid);

}  // namespace ember
