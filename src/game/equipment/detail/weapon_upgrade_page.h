#pragma once

#include "game/equipment/detail/weapon_ability_controller.h"
#include "game/equipment/gear_icon.h"
#include "game/ui/page.h"

namespace ember {

// The detail page of one weapon, ring or pendant. It lies over the equipment page, so the fight stays in
// view.
class WeaponUpgradePage final : public Page {
public:
    // `tab`, when 0 or more, is the tab that a weapon opens on; otherwise the page keeps the one it shows.
    static void Show(const Gear& gear, int tab = -1);

    // The tab of a weapon's page: 0 its abilities, 1 conversion, 2 merging.
    int wp_category = 0;

private:
    void Bind() override;
    void AfterBind() override { Refresh(); }
    void Refresh();

    Field<GearIcon> icon{this, "icon"};
    Field<Text> txt_name{this, "txt_name"};
    Field<Text> txt_kind{this, "txt_kind"};
    Field<ListView> bonuses{this, "bonuses"};
    // Fills the room that the single bonus of a ring or pendant leaves.
    Field<Object> showcase{this, "showcase"};
    Field<Image> img_showcase{this, "img_showcase"};
    Field<Button> btn_equip{this, "btn_equip"};
    Field<Text> txt_equip{this, "txt_equip"};
    Field<WeaponAbilityController> weapon_steps{this, ""};

    Gear gear_;
};

}  // namespace ember
