/*
 * Keeps a weapon's material counter and its level-up and limit-break buttons in step with the
 * weapon's state. Show stores the id and redraws all three parts; each refresh and click looks the
 * weapon up again through weapon(). Clicks go to LevelUp and MaxUp, and the burst plays only when
 * these report success.
 */
#include "game/equipment/detail/weapon_ability_controller.h"

#include "game/core/atlas_assistant.h"
#include "game/equipment/weapon_upgrades.h"
#include "game/items/weapon_item.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<WeaponAbilityController> kClass;

}  // namespace

void WeaponAbilityController::OnCreate() {
    // This button repeats while it is held, so one press can raise several levels.
    clicks_ += btn_levelup->clicked.Subscribe([this] { OnClickLevelup(); });
    clicks_ += OnClick(btn_maxup, [this] { OnClickMaxup(); });
}

void WeaponAbilityController::Show(int weapon_id) {
    // Must come first, since every refresh below finds its weapon by this id.
    weapon_id_ = weapon_id;
    SetPartsVisible(true);
    RefreshGoods();
    RefreshLevelup();
    RefreshMaxup();
}

WeaponItem& WeaponAbilityController::weapon() const {
    return CurrentUser::main()[weapon_id_];
}

void WeaponAbilityController::SetPartsVisible(bool visible) {
    goods->SetActive(visible);
    btn_levelup->SetVisible(visible);
    btn_maxup->SetVisible(visible);
}

void WeaponAbilityController::RefreshGoods() {
    const auto material = static_cast<ItemID>(weapon().maxup_design().link_upgrade_goods02);
    img_maxup_goods->set_sprite(AtlasAssistant::GetIcon(NameOf(material)));
    // The counter needs its new item before Refresh, or it would redraw for the weapon shown
    // before.
    wp_maxup_goods->item_id = material;
    wp_maxup_goods->Refresh();
}

void WeaponAbilityController::RefreshLevelup() {
    const WeaponItem& item = weapon();
    const bool below_cap = item.level() < item.limit_level();
    btn_levelup->set_interactable(CanLevelUp(item));
    levelup_prices->SetActive(below_cap);
    // At level 20 with a limit of 20 there is no next level to price. The caption then depends on
    // whether limit-breaks are complete or another could still raise the cap.
    if (!below_cap) {
        txt_levelup_descript->set_text(Phrase(item.IsCompleteMaxup()
                                                  ? "UI/weapon/popup/stat/btn_lvup_complete"
                                                  : "UI/weapon/popup/stat/btn_lvup_max"));
        return;
    }
    const auto [first, second] = LevelupPrices(item);
    txt_levelup_descript->set_text(Phrase("UI/weapon/popup/stat/btn_lvup"));
    levelup_01->Show(first.item, first.amount);
    levelup_02->Show(second.item, second.amount);
    // Some level-ups cost one item only; the second label would otherwise show a price of 0.
    levelup_02->SetVisible(second.amount > 0);
}

void WeaponAbilityController::RefreshMaxup() {
    const WeaponItem& item = weapon();
    const auto [first, second] = MaxupPrices(item);
    maxup_01->Show(first.item, first.amount);
    maxup_02->Show(second.item, second.amount);
    // The lock follows MaxupAble alone, while the button below follows CanMaxUp, so the two are
    // set separately.
    maxup_lock->SetActive(!item.MaxupAble());
    // Until limit-breaks are complete, the caption names the current level cap.
    txt_maxup_descript->set_text(item.IsCompleteMaxup()
                                     ? Phrase("UI/weapon/popup/stat/btn_maxup_complete")
                                     : Phrase("UI/weapon/popup/stat/btn_maxup_lock", item.limit_level()));
    btn_maxup->set_interactable(CanMaxUp(item));
}

void WeaponAbilityController::OnClickLevelup() {
    if (LevelUp(weapon())) {
        burst->Play();
    } else {
        // Or a finger that stays down would hear of the shortage ten times a second.
        btn_levelup->StopRepeating();
    }
}

void WeaponAbilityController::OnClickMaxup() {
    if (MaxUp(weapon())) burst->Play();
}

}  // namespace ember
