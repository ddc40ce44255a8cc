#pragma once

#include "engine/canvas/widgets.h"
#include "game/equipment/gear.h"

namespace ember {

// The first tab of either kind: the piece's bonuses now and at the next level, and its equip button. A
// weapon's level-up and limit-break, and an accessory's upgrade, sit beside that button.
class AbilityTab final : public Component {
public:
    void Show(const Gear& gear);

private:
    void OnCreate() override;

    Field<ListView> bonuses{this, "bonuses"};
    // Fills the room that the single bonus of a ring or pendant leaves.
    OptionalField<Object> showcase{this, "showcase"};
    OptionalField<Image> img_showcase{this, "img_showcase"};
    Field<Button> btn_equip{this, "btn_equip"};
    Field<Text> txt_equip{this, "btn_equip/txt_equip"};
    Subscriptions clicks_;
    Gear gear_;
};

}  // namespace ember
