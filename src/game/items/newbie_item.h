#pragma once

#include <optional>
#include <string>

#include "game/data/ids/newbie_type.h"
#include "game/data/rows/mission_rows.h"

namespace ember {

class TypedColumn;

// The player's place in the chain of beginner missions, and the progress of the current step.
class NewbieItem {
public:
    explicit NewbieItem(int id) : id(id) {}

    int id;
    double count = 0;

    // Whether the batched save writes the column. One that could not be read is left as it is until the
    // player has finished a step.
    bool needs_saving() const { return !complete() && id != unreadable_at_step_; }

    // Whether the whole chain is finished.
    bool complete() const;
    // Throws once the chain is finished.
    const NewbieDesign& design() const;

    // Starts the current step from nothing.
    void Reset();
    // Takes the present value for a step that measures the player's state.
    void Setup();
    // Counts an event if it is of the step's type and names no target or the step's own.
    void Validate(NewbieType type, double amount, int target_id = 0);

    // The text of the column "newbie".
    std::string Serialize() const;
    // Throws BadColumn, keeping the step and its count, for a malformed text.
    void Deserialize(const TypedColumn& column);

private:
    std::optional<int> unreadable_at_step_;
};

}  // namespace ember
