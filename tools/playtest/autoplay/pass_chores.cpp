#include "tools/playtest/autoplay/pass_chores.h"

#include <fmt/format.h>

namespace ember::playtest {
namespace {

// Enough turns of the wheel to pass the longest ladder.
constexpr int kMostNotches = 40;
// The cells in view at once, and some.
constexpr int kMostCells = 10;

constexpr const char* kPassTabs[] = {"StagePassPage/tab_chapter_01", "StagePassPage/tab_chapter_02",
                                     "StagePassPage/tab_playing_time", "StagePassPage/tab_kill_count"};
constexpr const char* kChallenges[] = {"entry_attendance", "entry_proficiency", "entry_tierup",
                                       "entry_account_level"};

// A free step in view, if there is one. A daily pass's step that has paid offers an advertisement instead.
bool ClaimFreeStepInView(Hands& hands) {
    for (int cell = 1; cell <= kMostCells; ++cell) {
        const std::string button = fmt::format("StagePassPage/StagePassCell[{}]/btn_free", cell);
        if (Hands::Sees(button + "/img_ads") || !hands.Tap(button)) continue;
        hands.ReturnTo("StagePassPage");
        return true;
    }
    return false;
}

// Goes down the list, claiming what comes into view.
template <class Claim>
void SweepList(Hands& hands, const char* list, Claim claim) {
    for (int notch = 0; notch <= kMostNotches; ++notch) {
        while (claim()) {
        }
        if (!hands.Scroll(list)) return;
    }
}

}  // namespace

void ClaimPasses(Hands& hands) {
    if (!Hands::Sees("Hud/dot_stage_pass") || !hands.Tap("Hud/btn_stage_pass")) return;
    for (const char* tab : kPassTabs) {
        if (!hands.Tap(tab)) continue;
        SweepList(hands, "StagePassPage/scroll", [&] { return ClaimFreeStepInView(hands); });
    }
}

void ClaimChallenges(Hands& hands) {
    for (const char* challenge : kChallenges) {
        if (!Hands::Sees("Hud/dot_challenge")) return;
        hands.ReturnToMainScreen();
        if (!hands.Tap("Hud/btn_challenge")) return;
        if (!Hands::Sees(fmt::format("ChallengePassPage/{}/dot", challenge)) ||
            !hands.Tap(fmt::format("ChallengePassPage/{}", challenge))) {
            continue;
        }
        SweepList(hands, "ChallengeListPage/scroll", [&] {
            if (!hands.Tap("ChallengeListPage/btn_complete")) return false;
            hands.ReturnTo("ChallengeListPage");
            return true;
        });
    }
}

}  // namespace ember::playtest
