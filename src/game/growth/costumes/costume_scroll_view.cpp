/*
 * Turns the clicks of the grid's cells into purchases and pages, and passes the rows on to the
 * list. Both click handlers leave the costume in CostumeCell::selected, which the pages they open
 * depend on.
 */
#include "game/growth/costumes/costume_scroll_view.h"

#include "game/core/localization_assistant.h"
#include "game/core/project.h"
#include "game/growth/common/zodo_descript_page.h"
#include "game/growth/costumes/costume_cell.h"
#include "game/growth/costumes/costume_descript_page.h"
#include "game/growth/costumes/costume_steps.h"

namespace ember {
namespace {

const ComponentClass<CostumeScrollView> kClass;

}  // namespace

void CostumeScrollView::UpdateContents(std::vector<CostumeID> rows) {
    Relist(std::move(rows));
    scroll->JumpTo(0);
}

void CostumeScrollView::Relist(std::vector<CostumeID> rows) {
    scroll->SetItems(std::move(rows));
}

void CostumeScrollView::Redraw() {
    // A hidden grid is not redrawn.
    if (object().active()) scroll->Refresh();
}

void CostumeScrollView::OnPurchaseClicked(CostumeID id) {
    // A purchase redraws the grid as the player announces it; a refused one leaves the cell as it was.
    if (!BuyCostume(id)) {
        Redraw();
        return;
    }
    // Copied because the pop-up's wear button runs later, when the shared selection may already
    // name another costume.
    const int bought = CostumeCell::selected;
    ZodoDescriptPage::Show({.thumbnail = Format("CS_{0:00}", bought),
                            .name = Phrase(Format("costume/{0}/name", bought)),
                            .wear = [bought] { WearCostume(CostumeID{bought}); }});
}

void CostumeScrollView::OnDescriptClicked(CostumeID id) {
    // Has to come before Show, as the page draws itself from the selection while it opens.
    CostumeCell::selected = static_cast<int>(id);
    CostumeDescriptPage::Show();
    Redraw();
    Project::on_complete_tutorial.Raise();
}

}  // namespace ember
