#pragma once

#include <string>

#include "game/items/economy/reward_item.h"
#include "game/ui/controls.h"

namespace ember {

// Works out what a RewardPage shows: the contents of boxes, the result of merging.
class RewardController : public Controller {
public:
    // Fills `result`, and grants it. It runs on a service, so it ends even when the page does not stay.
    virtual Routine Setup() = 0;
    // A picture that shakes while Setup works, such as the box being opened; none shows a spinner.
    virtual std::string SuspenseIcon() const { return {}; }

    Rewards result;
};

// A long result, whose lines roll in one by one. Its background closes it only when all are there.
class RewardPage final : public PageOf<RewardController> {
    void PreBind() override;
    void OpenComplete() override;
    Routine Reveal(RoutineHandle working);

    Field<ListView> scroll{this, "scroll"};
    Field<Object> spinner{this, "spinner"};
    Field<Object> suspense{this, "suspense"};
    Field<Image> img_suspense{this, "img_suspense"};
};

}  // namespace ember
