/*
 * Runs the pop-up that draws a contest's abilities, reveals them and offers another draw. PreBind
 * pays and draws, keeping the outcome in drawn_, and OpenComplete then starts the reveal in Show.
 * A re-roll closes the page and opens it again, so each draw passes through PreBind.
 */
#include "game/growth/contest/contest_result_page.h"

#include <algorithm>

#include "game/core/audio_assistant.h"
#include "game/growth/contest/contest_draw.h"
#include "game/growth/contest/contest_lines.h"
#include "game/growth/contest/contest_warning_page.h"
#include "game/items/contest_item.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"
#include "game/ui/ui_assistant.h"

namespace ember {
namespace {

const ComponentClass<ContestResultPage> kClass;

constexpr double kSlotSeconds = 0.5;

Routine RoutineReopen(Ref<Page> closing) {
    closing->Close();
    // A null reference ends the wait as well, since its state could no longer be asked.
    co_await WaitWithDelay([closing] { return !closing || closing->state() == Page::State::Closed; });
    // The contest id comes from the result page that Find returns, not from the page just closed,
    // so the warning page can use this routine too.
    if (const ContestResultPage* result = UIAssistant::main().Find<ContestResultPage>()) {
        OpenContestResult(result->contest_id, true);
    }
}

}  // namespace

void OpenContestResult(int contest_id, bool reset) {
    OpenPage<ContestResultPage>(SafeAreaType::front_safe_area, [contest_id, reset](ContestResultPage& page) {
        page.contest_id = contest_id;
        page.reset = reset;
    });
}

void ReopenForReroll(Page& page) {
    UIAssistant::main().Start(RoutineReopen(&page));
}

ContestItem* ContestResultPage::contest() const {
    return CurrentUser::main().contests.Find(contest_id);
}

void ContestResultPage::PreBind() {
    ContestItem* shown = contest();
    if (!shown) return;
    Refresh();
    for (ContestAbilityText* line : lines->GetAllInChildren<ContestAbilityText>(true))
        line->SetVisible(false);
    // The draw has to come before the lines are filled, or they would show the old slots. When it
    // fails, they show what the contest still holds.
    drawn_ = DrawContest(*shown, reset);
    const std::vector<ContestAbilityText*> slots = lines->GetAllInChildren<ContestAbilityText>(true);
    for (size_t slot = 0; slot < slots.size() && slot < shown->ability().size(); ++slot) {
        slots[slot]->Show(shown->ability()[slot]);
    }
}

void ContestResultPage::Bind() {
    disposer += OnClick(btn_join, [this] { OnClickContest(); });
}

void ContestResultPage::Refresh() {
    const ContestItem* shown = contest();
    if (!shown) return;
    txt_contest->set_text(Phrase(Format("game/{0}/name", contest_id)));
    const Price price = ContestPrice(*shown);
    price_join->Show(price.item, price.amount);
}

void ContestResultPage::OpenComplete() {
    Start(Show());
}

// Input stays off during the reveal. After a draw, three lines take half a second each and another
// half second follows, two seconds in all. Without a draw the lines appear together, idle and
// silent.
Routine ContestResultPage::Show() {
    canvas_group->interactable = false;
    const bool drawn = drawn_;
    for (ContestAbilityText* line : lines->GetAllInChildren<ContestAbilityText>(true)) {
        line->SetVisible(true);
        line->Play(drawn);
        if (!drawn) continue;
        PlaySound("tier_ability_up");
        co_await Seconds(kSlotSeconds);
    }
    if (drawn) co_await Seconds(kSlotSeconds);
    canvas_group->interactable = true;
    Refresh();
}

void ContestResultPage::OnClickContest() {
    ContestItem* shown = contest();
    if (!shown || state() != State::Opened) return;
    // Checking the medals first spares the player a warning about a re-roll that could not be
    // paid.
    if (!CheckPrices({ContestPrice(*shown)})) return;
    // A grade-5 ability is not thrown away without asking.
    if (std::ranges::any_of(shown->ability(), [](const ContestAbilityItem& slot) { return slot.is_max(); })) {
        Close();
        OpenPage<ContestWarningPage>(SafeAreaType::front_safe_area,
                                     [id = contest_id](ContestWarningPage& page) { page.contest_id = id; });
        return;
    }
    if (!shown->contest_able()) return;
    ReopenForReroll(*this);
}

}  // namespace ember
