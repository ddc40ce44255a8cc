#include "game/growth/hangar/costumes/zodo_costume_controller.h"

#include <algorithm>
#include <vector>

#include "base/enum_names.h"
#include "base/format.h"
#include "game/growth/common/zodo_descript_page.h"
#include "game/growth/hangar/costumes/zodo_costume_steps.h"
#include "game/items/zodo_items.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

const ComponentClass<ZodOCostumeController> kClass;

std::vector<ZodOCostumeID> AllCostumes() {
    std::vector<ZodOCostumeID> all;
    for (const auto& [id, name] : EnumNames(ZodOCostumeID{})) all.push_back(id);
    std::ranges::sort(all);
    return all;
}

}  // namespace

void ZodOCostumeController::OnEnable() {
    // The cells redraw themselves; the note follows the parts.
    disposer += CurrentUser::main().refreshed.Subscribe([this] { ShowLock(); });
    ShowLock();
    SetupScroll();
}

void ZodOCostumeController::SetupScroll() {
    scroll->SetItems(AllCostumes());
    scroll->JumpTo(0);
}

void ZodOCostumeController::ShowLock() {
    locked_note->SetActive(!ZodOCostumesUsable());
}

void ZodOCostumeController::OnSearchClicked(ZodOCostumeID id) {
    const ZodOCostumeItem& costume = CurrentUser::main()[id];
    ZodODescriptPage::Show({.thumbnail = Format("zodo_{0:00}", static_cast<int>(id)),
                            .owned = costume.retention(),
                            .name = costume.name(),
                            .wear = {}});
}

bool ZodOCostumeController::OnEquipClicked(ZodOCostumeID id) {
    return WearZodOCostume(id);
}

bool ZodOCostumeController::OnPurchaseClicked(ZodOCostumeID id) {
    return BuyZodOCostume(id);
}

bool ZodOCostumeController::OnLevelupClicked(ZodOCostumeID id) {
    return LevelUpZodOCostume(id);
}

}  // namespace ember
