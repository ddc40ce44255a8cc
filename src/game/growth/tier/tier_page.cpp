/*
 * Brings the tier tab to the front, then has each TierupController found under the page open the
 * grade list.
 */
#include "game/growth/tier/tier_page.h"

#include "game/growth/tier/tierup_tab.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<TierPage> kClass;

}  // namespace

void TierPage::ShowGrades() {
    tabs->Choose(kTierTab);
    for (TierupController* tab : object().GetAllInChildren<TierupController>()) tab->OnTierup();
}

}  // namespace ember
