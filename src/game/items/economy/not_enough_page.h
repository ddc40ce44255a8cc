#pragma once

#include "game/items/economy/reward_item.h"
#include "game/ui/controls.h"

namespace ember {

// Says that a material is short, and where it is earned.
class NotEnoughPage final : public Page {
public:
    // The phrases of one shortage are "<prefix>/title" and "<prefix>/msg".
    static constexpr const char* kWeaponMaxup = "weapon/movepopup01";
    static constexpr const char* kWeaponUpgrade = "weapon/movepopup08";

    static void Show(const std::string& phrase_prefix, ItemID item);

private:
    void Bind() override;

    Field<Text> txt_title{this, "txt_title"};
    Field<Text> txt_descript{this, "txt_descript"};
    Field<Cell<RewardItem>> item_{this, "item"};
    Field<Button> btn_ok{this, "btn_ok"};
};

}  // namespace ember
