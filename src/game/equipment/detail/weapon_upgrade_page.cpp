#include "game/equipment/detail/weapon_upgrade_page.h"

#include <array>

#include "game/equipment/detail/bonus_line.h"
#include "game/equipment/entry.h"
#include "game/equipment/equipping.h"
#include "game/items/weapon_item.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<WeaponUpgradePage> kClass;

constexpr std::array kSlotPhrases = {"equipment/left_weapon", "equipment/right_weapon", "equipment/ring",
                                     "equipment/pendant"};

}  // namespace

void WeaponUpgradePage::Show(const Gear& gear, int tab) {
    const auto choose = [gear, tab](WeaponUpgradePage& page) {
        page.gear_ = gear;
        if (tab >= 0 && gear.IsWeapon()) page.wp_category = tab;
    };
    OpenPage<WeaponUpgradePage>(SafeAreaType::middle_safe_area, choose, {}, /*rebind=*/true);
}

void WeaponUpgradePage::Bind() {
    disposer += OnClick(btn_equip, [this] { Equip(gear_); });
    disposer += LocalizationAssistant::main().refresh.Subscribe([this] { Refresh(); });
    disposer += EquipmentChanged().Subscribe([this] { Refresh(); });
    disposer += ItemCounter::refresh.Subscribe([this] { Refresh(); });
}

void WeaponUpgradePage::Refresh() {
    CurrentUser& user = CurrentUser::main();
    const EquipmentItem& item = gear_.item();
    icon->Show(gear_);
    txt_name->set_text(gear_.Name());
    txt_kind->set_text(
        Phrase("equipment/kind", gear_.grade(), Phrase(kSlotPhrases[static_cast<size_t>(gear_.slot)])));
    bonuses->SetItems(gear_.IsWeapon() ? BonusLine::Of(user[gear_.id])
                                       : BonusLine::Of(user.GetAccessory(gear_.id)));
    showcase->SetActive(!gear_.IsWeapon() && bonuses->count() <= 1);
    GearIcon::Draw(gear_, *img_showcase);

    btn_equip->set_interactable(gear_.CanBeEquipped());
    const char* spent_caption = item.retention() ? "equipment/equipped" : "equipment/not_owned";
    txt_equip->set_text(Phrase(gear_.CanBeEquipped() ? "UI/weapon/popup/stat/btn_use" : spent_caption));

    if (gear_.IsWeapon()) {
        weapon_steps->Show(gear_.id);
    } else {
        weapon_steps->Hide();
    }
}

}  // namespace ember
