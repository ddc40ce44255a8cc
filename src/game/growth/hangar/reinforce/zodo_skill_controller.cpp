/*
 * Fills the list with one row for each ZodoSkillID, in the order of EnumNames, and starts it at
 * the top whenever the tab is shown.
 */
#include "game/growth/hangar/reinforce/zodo_skill_controller.h"

#include <vector>

#include "game/data/ids/zodo_skill_id.h"
#include "game/growth/hangar/reinforce/zodo_skill_cell.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<ZodoSkillController> kClass;

}  // namespace

void ZodoSkillController::OnEnable() {
    std::vector<ZodoSkillID> stats;
    for (const auto& [id, name] : EnumNames(ZodoSkillID{})) stats.push_back(id);
    scroll->SetItems(std::move(stats));
    scroll->JumpTo(0, 0);
}

}  // namespace ember
