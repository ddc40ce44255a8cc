/*
 * Lists the player's contests by ascending id and opens the result pop-up when one is joined.
 * Enabling the tab subscribes to user changes, builds the list and scrolls to its start.
 */
#include "game/growth/contest/contest_tab.h"

#include <algorithm>

#include "game/growth/contest/contest_draw.h"
#include "game/growth/contest/contest_result_page.h"
#include "game/items/contest_item.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<ContestController> kClass;

}  // namespace

void ContestController::OnEnable() {
    disposer += CurrentUser::main().refreshed.Subscribe([this] { scroll->Refresh(); });
    Refresh();
    scroll->JumpTo(0);
}

void ContestController::Refresh() {
    std::vector<int> ids;
    for (const ContestItem& contest : CurrentUser::main().contests) ids.push_back(contest.id);
    std::ranges::sort(ids);
    scroll->SetItems(std::move(ids));
}

void ContestController::OnJoinClicked(int id) {
    const ContestItem* contest = CurrentUser::main().contests.Find(id);
    if (!contest) return;
    // The medals come first, as for the grades; nothing is paid until the pop-up draws.
    if (!CheckPrices({ContestPrice(*contest)})) return;
    if (!contest->contest_able()) return;
    // Passing false asks to fill empty slots only, so joining a contest whose slots are all full
    // opens the pop-up without drawing or paying.
    OpenContestResult(id, false);
}

}  // namespace ember
