/*
 * Asks for confirmation and then starts the re-roll through ReopenForReroll, which closes this
 * page and opens the result page again.
 */
#include "game/growth/contest/contest_warning_page.h"

#include "game/growth/contest/contest_draw.h"
#include "game/growth/contest/contest_result_page.h"
#include "game/items/contest_item.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<ContestWarningPage> kClass;

bool CanReroll(int contest_id) {
    const ContestItem* contest = CurrentUser::main().contests.Find(contest_id);
    // A contest that is not found gives false before the pointer is used.
    return contest && contest->contest_able() && ContestPrice(*contest).CanBePaid();
}

}  // namespace

void ContestWarningPage::Bind() {
    btn_confirm->set_interactable(CanReroll(contest_id));
    disposer += OnClick(btn_confirm, [this] { OnClickContest(); });
    // The result pop-up is closed already, so this leads back to the contests.
    disposer += OnClick(btn_cancel, [this] { Close(); });
}

void ContestWarningPage::OnClickContest() {
    // The conditions are tested again at the tap, because they may have changed since Bind set the
    // button.
    if (state() != State::Opened || !CanReroll(contest_id)) return;
    ReopenForReroll(*this);
}

}  // namespace ember
