#pragma once

#include <string>
#include <vector>

#include "game/core/audio_assistant.h"
#include "game/items/economy/reward_item.h"
#include "game/ui/controls.h"

namespace ember {

// Rolls the lines into a result page's list one by one, each scrolled into view, with the sound of an opened
// box. The page that owns the list awaits it.
template <class Line>
Routine RollInLines(ListView& list, std::vector<Line> lines) {
    constexpr double kLineSeconds = 0.025;
    if (!lines.empty()) PlaySound("box_open");
    std::vector<Line> shown;
    for (const Line& line : lines) {
        shown.push_back(line);
        list.SetItems(shown);
        list.ScrollTo(list.count(), kLineSeconds, 0.5);
        co_await Seconds(kLineSeconds);
    }
}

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
