#pragma once

#include <string>

#include "game/data/ids/quest_id.h"
#include "game/data/rows/mission_rows.h"
#include "game/server/change_log.h"
#include "game/server/reading.h"
#include "game/server/table_param.h"

namespace ember {

// The progress of one daily quest or achievement. Every setter queues its column in user_quest, but for a
// column that could not be read: that one is left as it is until the player claims a reward or the quest
// starts over.
class QuestItem {
public:
    explicit QuestItem(QuestID id);

    const QuestID id;

    int level() const { return level_; }
    void set_level(int level);
    // Quests about levels and collections read the player's present state and ignore what is set.
    double count() const;
    void set_count(double count);
    bool rewarded() const { return rewarded_; }
    void set_rewarded(bool rewarded);
    // A daily quest's second reward; always false for an achievement.
    bool extra_rewarded() const;
    void set_extra_rewarded(bool rewarded);

    // The row of the current level; null when there is none.
    const MissionDesign* design() const;
    // Whether the row exists and is shown to the player.
    bool active() const;
    bool daily() const;
    bool complete() const;
    // Complete and not yet rewarded.
    bool collectable() const { return complete() && !rewarded_; }
    // A rewarded daily quest whose second reward has not been taken.
    bool extra_collectable() const { return daily() && complete() && rewarded_ && !extra_rewarded_; }
    int achievement_last_level() const;

    // Back to the start of level 1, without queuing the column; StartOver queues it.
    void Reset();
    void StartOver();

    // The text of the column "q_{id}".
    std::string serialize() const;
    // Throws BadColumn, keeping the progress, for a malformed text or a level without a row.
    void Deserialize(Reading, const TypedColumn& column);

private:
    void Queue() const;

    Saved<int> level_ = 1;
    Saved<double> count_ = 0;
    Saved<bool> rewarded_ = false;
    Saved<bool> extra_rewarded_ = false;
    Saved<bool> unreadable_ = false;
    mutable const MissionDesign* design_ = nullptr;
};

}  // namespace ember
