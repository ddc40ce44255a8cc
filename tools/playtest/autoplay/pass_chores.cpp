#include "tools/playtest/autoplay/pass_chores.h"

#include <fmt/format.h>
#include <algorithm>

#include "game/shop/challenges/challenge_claims.h"
#include "game/shop/passes/pass_steps.h"

namespace ember::playtest {
namespace {

// Enough turns of the wheel to pass the longest ladder.
constexpr int kMostNotches = 40;
// The cells in view at once, and some.
constexpr int kMostCells = 10;

// In the order of the passes' table.
constexpr const char* kPassTabs[] = {"StagePassPage/tab_chapter_01", "StagePassPage/tab_chapter_02",
                                     "StagePassPage/tab_playing_time", "StagePassPage/tab_kill_count"};
constexpr const char* kChallengeEntries[] = {"entry_attendance", "entry_proficiency", "entry_tierup",
                                             "entry_account_level"};

// The advertisement track is never taken, so only the free one counts.
bool HasFreeStep(PassType type) {
    const int progress = ProgressOf(type);
    return std::ranges::any_of(StepsOf(type), [&](const PassItem* step) {
        return IsOpen(*step, progress) && !step->free_rewarded();
    });
}

bool HasAnyFreeStep() {
    return std::ranges::any_of(PassKinds(), [](const PassKind& kind) { return HasFreeStep(kind.type); });
}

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

// Goes down the list while something is left to claim, claiming what comes into view.
template <class Claim, class Left>
void SweepList(Hands& hands, const char* list, Claim claim, Left left) {
    for (int notch = 0; notch <= kMostNotches && left(); ++notch) {
        while (claim()) {
        }
        if (!left() || !hands.Scroll(list)) return;
    }
}

}  // namespace

void ClaimPasses(Hands& hands) {
    if (!HasAnyFreeStep() || !hands.Tap("Hud/btn_stage_pass")) return;
    const auto& kinds = PassKinds();
    for (size_t tab = 0; tab < kinds.size() && tab < std::size(kPassTabs); ++tab) {
        const PassType type = kinds[tab].type;
        if (!HasFreeStep(type) || !hands.Tap(kPassTabs[tab])) continue;
        SweepList(
            hands, "StagePassPage/scroll", [&] { return ClaimFreeStepInView(hands); },
            [&] { return HasFreeStep(type); });
    }
}

void ClaimChallenges(Hands& hands) {
    const auto& kinds = ChallengeKinds();
    for (size_t entry = 0; entry < kinds.size(); ++entry) {
        const ChallengePassItem& record = RecordOf(kinds[entry]);
        if (!record.IsRewardAble()) continue;
        hands.ReturnToMainScreen();
        if (!hands.Tap("Hud/btn_challenge") ||
            !hands.Tap(fmt::format("ChallengePassPage/{}", kChallengeEntries[entry]))) {
            return;
        }
        SweepList(
            hands, "ChallengeListPage/scroll",
            [&] {
                if (!hands.Tap("ChallengeListPage/btn_complete")) return false;
                hands.ReturnTo("ChallengeListPage");
                return true;
            },
            [&] { return record.IsRewardAble(); });
    }
}

}  // namespace ember::playtest
