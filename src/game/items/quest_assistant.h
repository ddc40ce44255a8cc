#pragma once

#include <initializer_list>

#include "base/signal.h"
#include "game/core/assistant.h"
#include "game/data/ids/newbie_type.h"
#include "game/data/ids/quest_id.h"
#include "game/items/play_time_schedule.h"

namespace ember {

// Counts what the player does toward the quests and the beginner missions. Nothing counts before the service
// is set up, so loading is no progress.
class QuestAssistant final : public IAssistant<QuestAssistant> {
public:
    // Call it once the player's tables and abilities are loaded: it applies the daily reset and starts to
    // count.
    Routine SetupAsync();

    // Adds `count` to each quest. One that measures the player's state takes the present value instead.
    static void Refresh(int count, std::initializer_list<QuestID> ids);
    // Reports an event to the beginner missions. `target_id` is the weapon, costume or level it concerns.
    static void Refresh(int count, NewbieType type, int target_id = 0);

    // A quest's count changed.
    Signal<QuestID> refresh;
    // The play-time quest ticked.
    Signal<> refresh_timer;
    PlayTimeSchedule schedule;
    // Something was reported to the beginner missions.
    Signal<> refresh_newbie_indicator;
    bool initialize = false;

private:
    Subscription listening_;
};

}  // namespace ember
