#pragma once

#include <optional>

#include "game/equipment/detail/ability_tab.h"
#include "game/equipment/detail/accessory_tabs/upgrade_panel.h"
#include "game/equipment/detail/merge_tab.h"
#include "game/equipment/detail/weapon_ability_controller.h"
#include "game/equipment/detail/weapon_tabs/conversion_tab.h"
#include "game/equipment/gear_icon.h"
#include "game/ui/page.h"
#include "game/ui/widgets/tab_strip.h"

namespace ember {

// The detail page's tabs, in the strip's order: the first three for a weapon, the last two for a ring or
// pendant.
enum class DetailTab { weapon_ability, weapon_conversion, weapon_merge, accessory_ability, accessory_merge };

// The detail page of one weapon, ring or pendant. It lies over the equipment page, so the fight stays in
// view, and each kind opens on the tab that it showed last.
class WeaponUpgradePage final : public Page {
public:
    // `tab`, when it is one of the piece's kind, is the tab that the page opens on; otherwise the kind's
    // last.
    static void Show(const Gear& gear, std::optional<DetailTab> tab = std::nullopt);
    // Switches the open page to that tab of its kind; nothing when it is closed or shows the other kind.
    static void ShowTab(DetailTab tab);
    DetailTab shown_tab() const { return static_cast<DetailTab>(tabs->current()); }

private:
    void Bind() override;
    void AfterBind() override;
    void OnChosen(int index);
    void Refresh();
    void RefreshTitle();
    void RefreshTab(bool setup);

    Field<GearIcon> icon{this, "icon"};
    Field<Text> txt_name{this, "txt_name"};
    Field<Text> txt_star_count{this, "txt_star_count"};
    Field<Text> txt_kind{this, "txt_kind"};
    Field<Slider> level_gauge{this, "level_gauge"};
    Field<Text> txt_limit{this, "txt_limit"};
    Field<Object> acc_levelup_goods{this, "acc_levelup_goods"};
    Field<TabStrip> tabs{this, "tabs"};
    Field<AbilityTab> weapon_ability{this, "weapon_ability"};
    Field<ConversionTab> conversion{this, "conversion"};
    Field<MergeTab> weapon_merge{this, "weapon_merge"};
    Field<AbilityTab> accessory_ability{this, "accessory_ability"};
    Field<UpgradePanel> upgrade{this, "accessory_ability"};
    Field<MergeTab> accessory_merge{this, "accessory_merge"};
    Field<WeaponAbilityController> weapon_steps{this, ""};

    Gear gear_;
    // Each kind's last tab, kept between openings.
    static inline DetailTab weapon_tab_ = DetailTab::weapon_ability;
    static inline DetailTab accessory_tab_ = DetailTab::accessory_ability;
};

}  // namespace ember
