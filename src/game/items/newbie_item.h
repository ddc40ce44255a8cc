#pragma once

#include <optional>
#include <string>

#include "game/data/ids/newbie_type.h"
#include "game/data/rows/mission_rows.h"
#include "game/server/change_log.h"
#include "game/server/reading.h"

namespace ember {

class TypedColumn;

// The player's place in the chain of beginner missions, and the progress of the current step. A change of
// either queues the column "newbie" in user_quest, but for one that could not be read: that is left as it is
// until the player has finished a step.
class NewbieItem {
public:
    explicit NewbieItem(int id) : id_(id) {}

    // The current step, from 1; past the last one the chain is finished.
    int id() const { return id_; }
    double count() const { return count_; }

    // Whether the whole chain is finished.
    bool complete() const;
    // Throws once the chain is finished.
    const NewbieDesign& design() const;

    // Starts step `id` from nothing, or from what it measures already.
    void StartStep(int id);
    // Starts the current step from nothing.
    void Reset();
    // Takes the present value for a step that measures the player's state.
    void Setup();
    // Counts an event if it is of the step's type and names no target or the step's own.
    void Validate(NewbieType type, double amount, int target_id = 0);

    // The text of the column "newbie".
    std::string Serialize() const;
    // Throws BadColumn, keeping the step and its count, for a malformed text.
    void Deserialize(Reading, const TypedColumn& column);

private:
    void set_count(double count);

    Saved<int> id_;
    Saved<double> count_ = 0;
    std::optional<int> unreadable_at_step_;
};

}  // namespace ember
