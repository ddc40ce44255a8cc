#pragma once

#include "engine/canvas/list_view.h"
#include "game/core/localization_assistant.h"
#include "game/core/view.h"
#include "game/data/ids/zodo_costume_id.h"

namespace ember {

// The hangar's costume tab: the mech's six costumes, to look at, buy, wear and level. The list is drawn
// afresh whenever the tab is shown.
class ZodoCostumeController final : public GameComponent, public ILocalized {
public:
    void RequiredLocalizationKeys() override { scroll->Refresh(); }

    // What the cells' buttons do. Each is true when something changed.
    void OnSearchClicked(ZodoCostumeID id);
    bool OnEquipClicked(ZodoCostumeID id);
    bool OnPurchaseClicked(ZodoCostumeID id);
    bool OnLevelupClicked(ZodoCostumeID id);

private:
    void OnEnable() override;
    void OnDisable() override { disposer.Clear(); }
    void SetupScroll();
    void ShowLock();

    Field<ListView> scroll{this, "scroll"};
    Field<Object> locked_note{this, "locked_note"};
};

}  // namespace ember
