// The tours that introduce each content when it opens during play.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/ui/tutorial/tutorial_page.h"

namespace ember {

// Controls of one page, by the page's class and the names below it. Among controls of one name, the one
// highest and then furthest left is taken: the first cell of a list.
struct Spot {
    std::string page;
    std::vector<std::string> paths;

    // Empty unless every one is shown on the open page.
    std::vector<Ref<Object>> Find() const;
};

struct TourStep {
    // Before the step looks for anything.
    std::function<void()> before;
    double delay = 0;
    // This page must be open before the step points. It ends the tour when it does not open.
    std::string wait_for;
    // Once it is open.
    std::function<void()> prepare;
    // What `prepare` set moving ends before the step points.
    double settle = 0;

    Spot target;
    std::string phrase;
    ArrowDirect arrow = ArrowDirect::bottom;
    // A second light, for what the step only shows: it is held untouchable while the step lasts.
    Spot beside;
    std::string beside_phrase;
    ArrowDirect beside_arrow = ArrowDirect::bottom;
};

struct Tour {
    std::string title;
    std::vector<TourStep> steps;
    // Pages that the tour opens on its way, closed again when it ends.
    std::vector<std::string> closes;
    // Whether the player can do all that the tour asks, such as paying for what its last step buys. Until
    // then the tour waits, and the tours queued behind it may go first.
    std::function<bool()> payable;
};

// Points at each step's control in turn and goes on whenever the player has done what it asks. A step that
// finds nothing to point at ends the tour. Taps while a step readies the screen are not the player's.
class TourController : public TutorialController {
public:
    void Setup(TutorialPage& page) override;
    void OnNext(TutorialPage& page) override;
    void Exit(TutorialPage& page) override;

    int step() const { return step_; }
    // Whether the player can pay for all that the tour asks.
    bool Payable() const { return !tour().payable || tour().payable(); }
    // Pointing at the step's control, and listening for the player's action.
    bool pointing() const { return pointing_; }

protected:
    virtual const Tour& tour() const = 0;

private:
    Routine Show(Ref<TutorialPage> page, int step);
    void Release();

    int step_ = 0;
    bool pointing_ = false;
    std::vector<Ref<Control>> held_;
};

// How long a step waits for the page that the player's action opens.
inline constexpr double kTourPageWait = 5;

// The pop-up that stands over the main screen, if any: a page open on the front layer or on the canvas
// itself.
Page* OpenPopUp();

// Whether the main screen is up, where every tour starts, with no pop-up over it.
bool TourCanStart();

// The tour of each content that has one, by content id, and whether each can start now.
void AddUnlockTutorials(std::map<int, std::function<Ref<Page>()>>& tutorials,
                        std::map<int, std::function<bool()>>& ready);

}  // namespace ember
