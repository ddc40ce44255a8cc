#pragma once

#include "engine/canvas/widgets.h"
#include "game/equipment/detail/weapon_upgrade_page.h"
#include "game/equipment/gear.h"
#include "game/equipment/mastery.h"
#include "game/ui/page.h"
#include "game/ui/widgets/tab_strip.h"

namespace ember {

// One mastery ladder on the equipment page: its grade, its progress towards the next, and the price of that.
// Either button opens the ladder's mastery page.
class MasteryRow final : public Component {
public:
    void Show(const Mastery& mastery);
    Mastery::Kind kind() const { return kind_; }

    Field<Button> btn_gradeup{this, "btn_gradeup"};
    Field<Button> btn_max{this, "btn_max"};

private:
    Mastery::Kind kind_ = Mastery::Kind::weapon;
    Field<Image> img_grade{this, "img_grade"};
    Field<Slider> slr_exp{this, "slr_exp"};
    Field<Text> txt_exp{this, "txt_exp"};
    Field<Text> txt_price{this, "txt_price"};
};

// The main tab that lists every weapon, ring and pendant, owned or not, with one tab for each slot, and a
// last tab for the three mastery ladders. The tabs' red dots say where a merge or a grade-up waits.
class EquipmentPage final : public Page {
public:
    // Opens the detail page.
    void OnEquipmentClicked(Gear gear);
    // Shows the slot's tab at the next opening, or at once when open.
    void ChooseCategory(GearSlot slot);

    // The tab of the weapon detail page that the next tap on a weapon opens, once; none leaves the detail
    // page on the tab that it shows. The beginner hints set it.
    std::optional<DetailTab> detail_tab;

    void Open() override;

private:
    static constexpr int kMasteryTab = 4;

    void Bind() override;
    void AfterBind() override { tabs->Reopen(); }

    bool OnMasteryTab() const { return tabs->current() == kMasteryTab; }
    GearSlot category() const { return static_cast<GearSlot>(tabs->current()); }
    void ShowCategory();
    void Refresh();
    void RefreshCount();
    void RefreshAllDecompose();
    void RefreshProficiency();
    void RefreshRedDot();
    Routine RefreshRedDots();

    Field<TabStrip> tabs{this, "tabs"};
    Field<ListView> scroll{this, "scroll"};
    Field<Object> information{this, "information"};
    Field<Text> txt_retention_count{this, "txt_retention_count"};
    Field<Text> txt_total_level{this, "txt_total_level"};
    Field<Button> btn_auto_equip{this, "btn_auto_equip"};
    Field<Button> btn_all_decompose{this, "btn_all_decompose"};
    Field<Button> btn_detail{this, "btn_detail"};
    Field<Object> proficiency{this, "proficiency"};
    Field<MasteryRow> wp_proficiency{this, "wp_proficiency"};
    Field<MasteryRow> ring_proficiency{this, "ring_proficiency"};
    Field<MasteryRow> pendant_proficiency{this, "pendant_proficiency"};
    Field<Object> dot_left{this, "dot_left"};
    Field<Object> dot_right{this, "dot_right"};
    Field<Object> dot_ring{this, "dot_ring"};
    Field<Object> dot_pendant{this, "dot_pendant"};
    Field<Object> dot_proficiency{this, "dot_proficiency"};
};

}  // namespace ember
