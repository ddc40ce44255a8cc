#include "tools/playtest/autoplay/tutorial_chores.h"

#include "game/ui/tutorial/tutorial_page.h"

namespace ember::playtest {
namespace {

// No tour has more steps than this; one that goes on is skipped.
constexpr int kMostSteps = 4;
constexpr double kStepSeconds = 6;

TutorialPage* OpenTour() {
    return UIAssistant::main().FindOpen<TutorialPage>();
}

bool StartsAMode(const Object& control) {
    const Page* owner = control.GetInParents<Page>();
    return owner && owner->object().name.ends_with("LevelSelectPage");
}

// The light may hold a row of buttons: the first that can be tapped is.
bool TapLit(Hands& hands, const Object& lit) {
    if (hands.Tap(lit)) return true;
    return std::ranges::any_of(lit.GetAllInChildren<Control>(),
                               [&](const Control* control) { return hands.Tap(control->object()); });
}

}  // namespace

void FollowTutorial(Hands& hands) {
    for (int step = 0; step < kMostSteps && OpenTour(); ++step) {
        hands.WaitUntil([] { return !OpenTour() || !OpenTour()->Lit(TutorialPage::Frame::main).empty(); },
                        kStepSeconds);
        TutorialPage* tour = OpenTour();
        if (!tour) return;
        const std::vector<Ref<Object>> lit = tour->Lit(TutorialPage::Frame::main);
        if (lit.empty() || !lit.front() || StartsAMode(*lit.front()) || !TapLit(hands, *lit.front())) break;
        // The tap's page opens, and the next step points, or the tour ends.
        hands.WaitUntil([&] { return !OpenTour() || OpenTour()->Lit(TutorialPage::Frame::main) != lit; },
                        kStepSeconds);
    }
    if (OpenTour()) hands.Tap("TutorialPage/btn_skip");
}

}  // namespace ember::playtest
