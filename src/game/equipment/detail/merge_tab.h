#pragma once

#include "engine/canvas/widgets.h"
#include "game/equipment/gear.h"
#include "game/equipment/gear_icon.h"
#include "game/ui/widgets/amount_selector.h"
#include "game/ui/widgets/burst.h"

namespace ember {

// The tab of either kind that merges spare copies, free of charge, into the piece that the row names.
class MergeTab final : public Component {
public:
    // `setup` starts the amount at the most again, as on choosing the tab.
    void Show(const Gear& gear, bool setup);

private:
    void OnCreate() override;
    void ShowAmount();
    void OnClickMerge();

    Field<GearIcon> material{this, "material"};
    Field<Text> txt_material_count{this, "txt_material_count"};
    Field<Object> arrow_on{this, "arrow_on"};
    Field<Object> arrow_off{this, "arrow_off"};
    Field<GearIcon> result{this, "result"};
    Field<Text> txt_result_count{this, "txt_result_count"};
    Field<AmountSelector> amount{this, "amount"};
    Field<Button> btn_merge{this, "btn_merge"};
    Field<Burst> burst{this, "burst"};
    Subscriptions clicks_;
    Gear gear_;
};

}  // namespace ember
