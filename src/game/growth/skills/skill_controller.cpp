/*
 * Lists every named SkillID and redraws the list when the user's data is refreshed or the growth
 * page changes height. The subscriptions live from OnEnable to OnDisable, which also folds the
 * skills' steps.
 */
#include "game/growth/skills/skill_controller.h"

#include "game/growth/skills/skill_cell.h"
#include "game/growth/upgrade_page.h"
#include "game/items/skill_item.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<SkillController> kClass;

}  // namespace

void SkillController::OnEnable() {
    std::vector<SkillID> skills;
    for (const auto& [id, name] : EnumNames(SkillID{})) skills.push_back(id);
    scroll->SetItems(std::move(skills));
    disposer += CurrentUser::main().refreshed.Subscribe([this] { scroll->Refresh(); });
    // Outside an UpgradePage the list still fills and refreshes, only without following a page's
    // height.
    if (auto* page = object().GetInParents<UpgradePage>()) {
        disposer += page->expander->resized.Subscribe([this] { scroll->Refresh(); });
    }
}

void SkillController::OnDisable() {
    disposer.Clear();
    // Whatever was unfolded folds with the list, so that it opens folded.
    for (SkillItem& skill : CurrentUser::main().skill_inventory) skill.is_opened = false;
    for (SkillCell* cell : object().GetAllInChildren<SkillCell>(true)) cell->steps().Fold();
}

}  // namespace ember
