/*
 * Draws one piece's bonuses and equip button, and equips that piece on a tap. Show keeps the piece
 * in gear_, which the click handler reads later, so the tap acts on the piece shown last.
 */
#include "game/equipment/detail/ability_tab.h"

#include "game/equipment/detail/bonus_line.h"
#include "game/equipment/equipping.h"
#include "game/equipment/gear_icon.h"
#include "game/items/accessory_item.h"
#include "game/items/weapon_item.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<AbilityTab> kClass;

}  // namespace

void AbilityTab::OnCreate() {
    clicks_ += OnClick(btn_equip, [this] { Equip(gear_); });
}

void AbilityTab::Show(const Gear& gear) {
    gear_ = gear;
    CurrentUser& user = CurrentUser::main();
    bonuses->SetItems(gear.IsWeapon() ? BonusLine::Of(user[gear.id])
                                      : BonusLine::Of(user.GetAccessory(gear.id)));
    // Must follow SetItems, since it goes by the number of lines just set; a list of two or more
    // needs the room.
    if (showcase) showcase->SetActive(bonuses->count() <= 1);
    if (img_showcase) GearIcon::Draw(gear, *img_showcase);

    btn_equip->set_interactable(gear.CanBeEquipped());
    // Used only when the piece cannot be equipped: an owned one then reads as equipped, any other
    // as not owned.
    const char* spent_caption = gear.item().retention() ? "equipment/equipped" : "equipment/not_owned";
    txt_equip->set_text(Phrase(gear.CanBeEquipped() ? "UI/weapon/popup/stat/btn_use" : spent_caption));
}

}  // namespace ember
