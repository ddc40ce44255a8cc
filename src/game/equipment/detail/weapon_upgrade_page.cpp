/*
 * Fills the detail page for one Gear: a heading with its name, stars and level, and the tab in
 * view. Show stores the piece and, if asked, its tab; AfterBind then hides the other kind's tabs
 * and chooses one, and OnChosen remembers that choice and draws it. Later language and user
 * refreshes go through Refresh, which redraws heading and tab without starting the tab afresh. The
 * last tab of each kind is static, so successive openings share it.
 */
#include "game/equipment/detail/weapon_upgrade_page.h"

#include <algorithm>
#include <array>

#include "game/items/accessory_item.h"
#include "game/items/weapon_item.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<WeaponUpgradePage> kClass;

// Indexed by the slot's value in RefreshTitle, so the order must follow GearSlot.
constexpr std::array kSlotPhrases = {"equipment/left_weapon", "equipment/right_weapon", "equipment/ring",
                                     "equipment/pendant"};

// Rests on the enum's order: a weapon tab placed after accessory_ability would be taken for an
// accessory one.
bool IsWeaponTab(DetailTab tab) {
    return tab < DetailTab::accessory_ability;
}

}  // namespace

void WeaponUpgradePage::Show(const Gear& gear, std::optional<DetailTab> tab) {
    const auto choose = [gear, tab](WeaponUpgradePage& page) {
        page.gear_ = gear;
        if (tab && IsWeaponTab(*tab) == gear.IsWeapon())
            (gear.IsWeapon() ? weapon_tab_ : accessory_tab_) = *tab;
    };
    OpenPage<WeaponUpgradePage>(SafeAreaType::middle_safe_area, choose, {}, /*rebind=*/true);
}

void WeaponUpgradePage::ShowTab(DetailTab tab) {
    WeaponUpgradePage* page = UIAssistant::main().FindOpen<WeaponUpgradePage>();
    if (!page || IsWeaponTab(tab) != page->gear_.IsWeapon()) return;
    page->tabs->Choose(static_cast<int>(tab));
}

void WeaponUpgradePage::Bind() {
    disposer += tabs->chosen.Subscribe([this](int index) { OnChosen(index); });
    disposer += LocalizationAssistant::main().refresh.Subscribe([this] { Refresh(); });
    disposer += CurrentUser::main().refreshed.Subscribe([this] { Refresh(); });
}

void WeaponUpgradePage::AfterBind() {
    const bool weapon = gear_.IsWeapon();
    for (const DetailTab tab :
         {DetailTab::weapon_ability, DetailTab::weapon_conversion, DetailTab::weapon_merge,
          DetailTab::accessory_ability, DetailTab::accessory_merge}) {
        Object* toggle = object().Find(tabs->NameOf(static_cast<int>(tab)));
        toggle->SetActive(IsWeaponTab(tab) == weapon);
    }
    RefreshTitle();
    // Only the title has been drawn so far; the tab's content comes through this choice, by way of
    // OnChosen.
    tabs->Choose(static_cast<int>(weapon ? weapon_tab_ : accessory_tab_));
}

void WeaponUpgradePage::OnChosen(int index) {
    const auto tab = static_cast<DetailTab>(index);
    (IsWeaponTab(tab) ? weapon_tab_ : accessory_tab_) = tab;
    RefreshTab(/*setup=*/true);
}

void WeaponUpgradePage::Refresh() {
    RefreshTitle();
    RefreshTab(/*setup=*/false);
}

void WeaponUpgradePage::RefreshTitle() {
    CurrentUser& user = CurrentUser::main();
    icon->Show(gear_);
    txt_name->set_text(gear_.Name());
    txt_star_count->set_text(ToText(gear_.grade()));
    // The grade is the star count beside it.
    txt_kind->set_text(Phrase(kSlotPhrases[static_cast<size_t>(gear_.slot)]));
    const EquipmentItem& item = gear_.item();
    const int cap = gear_.IsWeapon() ? user[gear_.id].limit_level() : gear_.last_level();
    // The cast keeps the fraction, so level 30 of 120 gives 0.25 and not 0, and max avoids a
    // division by zero when the cap is 0.
    level_gauge->set_value(static_cast<double>(item.level()) / std::max(1, cap));
    txt_limit->set_text(Format("Lv.{0} / {1}", item.level(), cap));
    acc_levelup_goods->SetActive(!gear_.IsWeapon());
    if (gear_.IsWeapon()) {
        weapon_steps->Show(gear_.id);
    } else {
        weapon_steps->Hide();
    }
}

void WeaponUpgradePage::RefreshTab(bool setup) {
    switch (static_cast<DetailTab>(tabs->current())) {
        case DetailTab::weapon_ability:
            return weapon_ability->Show(gear_);
        case DetailTab::weapon_conversion:
            return conversion->Show(CurrentUser::main()[gear_.id], setup);
        case DetailTab::weapon_merge:
            return weapon_merge->Show(gear_, setup);
        case DetailTab::accessory_ability:
            // Two fields sit on this one object, so both the abilities and the upgrade panel are
            // shown for this tab.
            accessory_ability->Show(gear_);
            return upgrade->Show(CurrentUser::main().GetAccessory(gear_.id));
        case DetailTab::accessory_merge:
            return accessory_merge->Show(gear_, setup);
    }
}

}  // namespace ember
