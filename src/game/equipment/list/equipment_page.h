#pragma once

#include "engine/canvas/widgets.h"
#include "game/equipment/gear.h"
#include "game/ui/page.h"
#include "game/ui/widgets/tab_strip.h"

namespace ember {

// The main tab that lists every weapon, ring and pendant, owned or not, with one tab for each slot.
class EquipmentPage final : public Page {
public:
    // Some piece of gear has changed, or what the hero wears.
    static inline Signal<> refresh;

    // Opens the detail page.
    void OnEquipmentClicked(Gear gear);

private:
    void Bind() override;
    void AfterBind() override { tabs->Reopen(); }

    GearSlot category() const { return static_cast<GearSlot>(tabs->current()); }
    void ShowCategory();
    void Refresh();
    void RefreshCount();

    Field<TabStrip> tabs{this, "tabs"};
    Field<ListView> scroll{this, "scroll"};
    Field<Text> txt_retention_count{this, "txt_retention_count"};
    Field<Text> txt_total_level{this, "txt_total_level"};
    Field<Button> btn_auto_equip{this, "btn_auto_equip"};
    Field<Button> btn_detail{this, "btn_detail"};
};

}  // namespace ember
