/*
 * Lists the gear of one slot per tab and the mastery ladders on the last. ShowCategory sets the
 * list and then calls Refresh, which redraws the visible state from the player's record; player
 * and language changes call Refresh alone. The red dots follow their own timer and are not part of
 * Refresh. Taps open the detail, mastery or merge pages.
 */
#include "game/equipment/list/equipment_page.h"

#include <algorithm>

#include "game/core/atlas_assistant.h"
#include "game/core/localization_assistant.h"
#include "game/core/util/coin_converter.h"
#include "game/data/rows/weapon_rows.h"
#include "game/equipment/detail/weapon_upgrade_page.h"
#include "game/equipment/equipping.h"
#include "game/equipment/list/equipment_cell.h"
#include "game/equipment/mastery/proficiency_page.h"
#include "game/equipment/merge_all/decompose_descript_page.h"
#include "game/hud/entry.h"
#include "game/items/economy/price_label.h"
#include "game/items/equipment_item.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<EquipmentPage> kClass;
const ComponentClass<MasteryRow> kMasteryRowClass;

constexpr double kRedDotSeconds = 1.5;

bool AnyToMerge(GearSlot slot) {
    return std::ranges::any_of(Gear::AllFor(slot), &Gear::CanMerge);
}

bool AnyMasteryReady() {
    return std::ranges::any_of(Mastery::kKinds,
                               [](Mastery::Kind kind) { return Mastery::Of(kind).IsReady(); });
}

}  // namespace

void MasteryRow::Show(const Mastery& mastery) {
    // Stored before the early return, so that the row's buttons open the right ladder even when no
    // chart row is found.
    kind_ = mastery.kind;
    const WeaponProficiencyDesign* row = mastery.Row();
    if (!row) return;
    const int need = mastery.Need();
    img_grade->set_sprite(AtlasAssistant::GetIcon(Format("Grade_{0}", GradeName(mastery.grade))));
    // In floating point, and full for a grade that needs nothing.
    slr_exp->set_value(need > 0 ? std::min(static_cast<double>(mastery.exp) / need, 1.0) : 1.0);
    // Experience beyond the need is cut off: 130 of 100 reads 100/100 with a full bar, and 30 of
    // 100 fills 0.3 of it.
    txt_exp->set_text(Format("{0}/{1}", std::min(mastery.exp, need), need));
    // As the mastery page prices it.
    txt_price->set_text(mastery.IsTop() ? Phrase("UI/count/max") : CoinConverter::Convert(row->goods_count));
    // At the top there is no price to fall short of, so the maximum text keeps the payable colour.
    const bool short_of_whetstones =
        !mastery.IsTop() && CurrentUser::main()[ItemID::weapon_upgrade] < row->goods_count;
    txt_price->color = short_of_whetstones ? PriceLabel::kShort : PriceLabel::kPayable;
    // Exactly one of the two buttons is visible.
    btn_gradeup->SetVisible(!mastery.IsTop());
    btn_max->SetVisible(mastery.IsTop());
}

void EquipmentPage::Bind() {
    disposer += tabs->chosen.Subscribe([this](int) { ShowCategory(); });
    // category() is read at the tap, so one subscription serves all the slots.
    disposer += OnClick(btn_auto_equip, [this] { AutoEquip(category()); });
    disposer += OnClick(btn_detail, [] { OpenAbilityDetail(AbilitySource::weapon); });
    disposer +=
        OnClick(btn_all_decompose, [this] { DecomposeDescriptPage::OpenFor(MergeKindOf(category())); });
    // The pointers are captured by value and outlive the loop variables. kind() is read at the
    // tap, after Show has set it.
    for (MasteryRow* row : {&*wp_proficiency, &*ring_proficiency, &*pendant_proficiency}) {
        for (Button* button : {&*row->btn_gradeup, &*row->btn_max}) {
            disposer += button->clicked.Subscribe([row] { ProficiencyPage::OpenFor(row->kind()); });
        }
    }
    // An upgrade, a merge or an equip, or a drop or a mail that brings gear while the page is open.
    disposer += CurrentUser::main().refreshed.Subscribe([this] { Refresh(); });
    disposer += LocalizationAssistant::main().refresh.Subscribe([this] { Refresh(); });
}

void EquipmentPage::Open() {
    Page::Open();
    // Started after the base has opened the page, because the routine runs only while IsOpen()
    // holds.
    Start(RefreshRedDots());
}

void EquipmentPage::ChooseCategory(GearSlot slot) {
    // GearSlot's order doubles as the tab index, 0 for left_weapon to 3 for pendant, with
    // kMasteryTab following at 4. A new slot has to keep the two in step.
    tabs->Choose(static_cast<int>(slot));
}

void EquipmentPage::OnEquipmentClicked(Gear gear) {
    // Set before Refresh, as each cell compares its own id with it while drawing.
    EquipmentCell::selected = gear.id;
    // The preset is for weapons alone, and it is spent by any tap.
    WeaponUpgradePage::Show(gear, gear.IsWeapon() ? detail_tab : std::nullopt);
    detail_tab.reset();
    // Only the choice has changed, not the player: the cells show it.
    Refresh();
    // Refresh leaves the dots alone, so they are updated here rather than at the next tick.
    RefreshRedDot();
    Project::on_complete_tutorial.Raise();
}

void EquipmentPage::ShowCategory() {
    const bool mastery = OnMasteryTab();
    scroll->SetVisible(!mastery);
    information->SetActive(!mastery);
    proficiency->SetActive(mastery);
    // category() has a meaning only on the four gear tabs; on the mastery tab the cast would give
    // a value that is no GearSlot.
    if (!mastery) {
        scroll->SetItems(Gear::AllFor(category()));
        scroll->JumpTo(0);
    }
    Refresh();
}

void EquipmentPage::Refresh() {
    // Done on every tab, so the ladders are current before their tab is opened. What follows needs
    // a gear slot and is skipped on the mastery tab.
    RefreshProficiency();
    if (OnMasteryTab()) return;
    // The list holds owned and unowned pieces alike, so gaining one changes no items, and
    // redrawing the cells is enough.
    for (EquipmentCell* cell : scroll->object().GetAllInChildren<EquipmentCell>()) cell->Redraw();
    btn_auto_equip->set_interactable(Gear::BetterFor(category()).has_value());
    RefreshAllDecompose();
    RefreshCount();
}

void EquipmentPage::RefreshAllDecompose() {
    btn_all_decompose->set_interactable(CanMergeAll(MergeKindOf(category())));
}

void EquipmentPage::RefreshCount() {
    const std::vector<Gear> all = Gear::AllFor(category());
    int owned = 0;
    int levels = 0;
    int last_levels = 0;
    for (const Gear& gear : all) {
        // Added before the ownership check, so the second number is the goal for the whole slot.
        // With three pieces of last level 100, two of them owned at levels 40 and 10, the texts
        // read 2/3 and 50/300.
        last_levels += gear.last_level();
        if (!gear.item().retention()) continue;
        ++owned;
        levels += gear.item().level();
    }
    txt_retention_count->set_text(Format("{0}/{1}", owned, all.size()));
    txt_total_level->set_text(Format("{0}/{1}", levels, last_levels));
}

void EquipmentPage::RefreshProficiency() {
    wp_proficiency->Show(Mastery::Of(Mastery::Kind::weapon));
    ring_proficiency->Show(Mastery::Of(Mastery::Kind::ring));
    pendant_proficiency->Show(Mastery::Of(Mastery::Kind::pendant));
}

void EquipmentPage::RefreshRedDot() {
    dot_left->SetActive(AnyToMerge(GearSlot::left_weapon));
    dot_right->SetActive(AnyToMerge(GearSlot::right_weapon));
    dot_ring->SetActive(AnyToMerge(GearSlot::ring));
    dot_pendant->SetActive(AnyToMerge(GearSlot::pendant));
    dot_proficiency->SetActive(AnyMasteryReady());
}

Routine EquipmentPage::RefreshRedDots() {
    // Checks again after each wait, so the routine ends by itself once the page is closed. A merge
    // made elsewhere shows in the dots within about one interval.
    while (IsOpen()) {
        RefreshRedDot();
        co_await Seconds(kRedDotSeconds);
    }
}

}  // namespace ember
