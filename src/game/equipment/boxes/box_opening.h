// Opening boxes: the service draws each box's cards, and the boxes are exchanged for what came out, one kind
// at a time, behind the shared result page.
#pragma once

#include <string>
#include <vector>

#include "game/data/ids/item_id.h"
#include "game/items/economy/reward_page.h"

namespace ember {

// One box of each listed kind, or every held box of them up to the most that one opening takes.
enum class BoxOpenType { One = 0, All = 1 };

constexpr int kMostBoxesOpened = 100;

class BoxRewardController final : public RewardController {
public:
    // How long a card may take to answer, and the pause before a failed kind is tried again.
    static constexpr double kAnswerSeconds = 15;
    static constexpr double kRetrySeconds = 0.5;
    static constexpr int kRetries = 3;
    // The box shakes at least this long before it gives up its contents.
    static constexpr double kSuspenseSeconds = 1.2;
    static constexpr int limit_backend_probability = kMostBoxesOpened;

    // Reads the fields once, at its start. A kind that fails four times ends it with a message; the kinds
    // before it stay opened.
    Routine Setup() override;
    std::string SuspenseIcon() const override;
    bool running() const { return running_; }

    std::vector<ItemID> box_ids;
    BoxOpenType open_type = BoxOpenType::One;

private:
    bool running_ = false;
};

// Opens the result page, which opens the boxes. False, with nothing done, while an opening runs.
bool OpenBoxes(std::vector<ItemID> box_ids, BoxOpenType type);

// The kinds that the inventory's open-all button opens: held boxes in ascending order, until their amounts
// reach the most that one opening takes.
std::vector<ItemID> BoxesToOpenAll();

}  // namespace ember
