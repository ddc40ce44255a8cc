/*
 * Keeps the costume grid and its owned count in step with the player. Opening lists the costumes
 * from the top, while a change of the player lists them again where the grid stands. Both take
 * their rows from CostumeGrid, so a shop costume appears with the first refresh after it is owned.
 */
#include "game/growth/costumes/costume_page.h"

#include "game/data/chart_assistant.h"
#include "game/growth/costumes/costume_cell.h"
#include "game/growth/costumes/costume_descript_page.h"
#include "game/growth/costumes/costume_steps.h"
#include "game/hud/entry.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"
#include "game/ui/ui_assistant.h"

namespace ember {
namespace {

const ComponentClass<CostumePage> kClass;

}  // namespace

void CostumePage::Open() {
    Page::Open();
    Refresh();
    scroll->UpdateContents(CostumeGrid());
}

void CostumePage::Bind() {
    expander->Collapse();
    expander->Offer(true);
    // Resizing changes no rows, so a redraw is enough.
    disposer += expander->resized.Subscribe([this] { scroll->Redraw(); });
    disposer += OnClick(btn_detail, [] { OpenAbilityDetail(AbilitySource::costume); });
    disposer += CurrentUser::main().refreshed.Subscribe([this] { OnPlayerRefreshed(); });
}

void CostumePage::Unbind() {
    Page::Unbind();
    expander->Collapse();
}

void CostumePage::OpenComplete() {
    // A hint may have opened a costume's page while this one was still opening: it keeps its costume.
    if (UIAssistant::main().FindOpen<CostumeDescriptPage>()) return;
    CostumeCell::selected = 0;
    // Changing the selection raises no signal, so the cells have to be redrawn by hand.
    scroll->Redraw();
}

void CostumePage::Refresh() {
    txt_all_count->set_text(Phrase("UI/Costume/detail/keep_msg") +
                            Format(" {0}/{1}", OwnedCostumeCount(), ChartAssistant::main().costume.size()));
}

void CostumePage::OnPlayerRefreshed() {
    Refresh();
    scroll->Relist(CostumeGrid());
}

// The count's text was built from a phrase in the old language, so it is made again along with the
// cells.
void CostumePage::RequiredLocalizationKeys() {
    Refresh();
    scroll->Redraw();
}

}  // namespace ember
