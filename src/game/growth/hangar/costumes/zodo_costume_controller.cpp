/*
 * Runs the mech costume tab: it fills the list with the known costumes, keeps the locked note up
 * to date, and serves the clicks of the cells. The click handlers pass on the result of the
 * costume steps unchanged, which the cells use to decide on their animation.
 */
#include "game/growth/hangar/costumes/zodo_costume_controller.h"

#include <algorithm>
#include <vector>

#include "base/enum_names.h"
#include "base/format.h"
#include "game/growth/common/zodo_descript_page.h"
#include "game/growth/hangar/costumes/zodo_costume_steps.h"
#include "game/items/zodo_items.h"
#include "game/server/current_user.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {
namespace {

const ComponentClass<ZodoCostumeController> kClass;

// Lists every named value of the enum, owned or not, so a new costume joins the list once it has a
// name there. Sorting by id makes the order independent of how the names are stored.
std::vector<ZodoCostumeID> AllCostumes() {
    std::vector<ZodoCostumeID> all;
    for (const auto& [id, name] : EnumNames(ZodoCostumeID{})) all.push_back(id);
    std::ranges::sort(all);
    return all;
}

}  // namespace

void ZodoCostumeController::OnEnable() {
    // The cells redraw themselves; the note follows the parts.
    disposer += ItemCounter::refresh.Subscribe([this] { ShowLock(); });
    ShowLock();
    // The rows are set again at each enabling, and the list goes back to the top.
    SetupScroll();
}

void ZodoCostumeController::SetupScroll() {
    scroll->SetItems(AllCostumes());
    scroll->JumpTo(0);
}

void ZodoCostumeController::ShowLock() {
    locked_note->SetActive(!ZodoCostumesUsable());
}

void ZodoCostumeController::OnSearchClicked(ZodoCostumeID id) {
    const ZodoCostumeItem& costume = CurrentUser::main()[id];
    // Opens the picture for looking at: wear is left empty here, and wearing goes through
    // OnEquipClicked.
    ZodoDescriptPage::Show({.thumbnail = Format("zodo_{0:00}", static_cast<int>(id)),
                            .owned = costume.retention(),
                            .name = costume.name(),
                            .wear = {}});
}

bool ZodoCostumeController::OnEquipClicked(ZodoCostumeID id) {
    return WearZodoCostume(id);
}

bool ZodoCostumeController::OnPurchaseClicked(ZodoCostumeID id) {
    return BuyZodoCostume(id);
}

bool ZodoCostumeController::OnLevelupClicked(ZodoCostumeID id) {
    return LevelUpZodoCostume(id);
}

}  // namespace ember
