#include "game/equipment/detail/merge_tab.h"

#include "game/equipment/copies_shortage.h"
#include "game/equipment/merging.h"
#include "game/items/quest_assistant.h"
#include "game/items/weapon_item.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"
#include "game/ui/toast.h"

namespace ember {
namespace {

const ComponentClass<MergeTab> kClass;

// A merge of weapons counts for the missions and the quests; one of rings or pendants for nothing. The
// beginner step names the weapon whose copies are merged, as merge-all counts it.
void CountWeaponMerge(const Gear& source, const Merged& merged) {
    QuestAssistant::Refresh(merged.copies, NewbieType::decompose_weapon, source.id);
    QuestAssistant::Refresh(merged.copies, {QuestID::daily_weapon_decompose});
    if (merged.was_new) {
        const bool main = merged.into.slot == GearSlot::left_weapon;
        QuestAssistant::Refresh(1, {main ? QuestID::get_new_main_weapon : QuestID::get_new_sub_weapon});
    }
}

}  // namespace

void MergeTab::OnCreate() {
    clicks_ += amount->on_value_changed.Subscribe([this](int) { ShowAmount(); });
    clicks_ += OnClick(btn_merge, [this] { OnClickMerge(); });
}

void MergeTab::Show(const Gear& gear, bool setup) {
    gear_ = gear;
    material->Show(gear);
    if (gear.item().count() == 0) material->Darken();
    const std::optional<Gear> into = MergeTarget(gear);
    // A piece that merges into nothing shows itself.
    result->Show(into.value_or(gear));
    btn_merge->set_interactable(into.has_value());
    if (setup) {
        amount->Setup(MergesAvailable(gear));
    } else {
        amount->Limit(MergesAvailable(gear));
    }
    ShowAmount();
}

void MergeTab::ShowAmount() {
    const int merges = amount->current();
    const bool some = merges > 0;
    arrow_on->SetActive(some);
    arrow_off->SetActive(!some);
    std::string taken = Phrase("UI/weapon/popup/broken/keep", gear_.item().count());
    if (some) taken += Format("\n(<color=#FF4D5E>-{0}</color>)", int64_t{merges} * gear_.mix_count());
    txt_material_count->set_text(taken);
    const std::optional<Gear> into = MergeTarget(gear_);
    std::string made = into ? into->Name() : "";
    if (into && some) made += "\n+" + Phrase("UI/inven/box/popup/count", merges);
    txt_result_count->set_text(made);
}

void MergeTab::OnClickMerge() {
    if (amount->current() <= 0) {
        ShowShortOfCopies(gear_, CopiesFor::merge);
        return;
    }
    const std::optional<Merged> merged = MergeCopies(gear_, amount->current());
    if (!merged) return;
    if (gear_.IsWeapon()) CountWeaponMerge(gear_, *merged);
    burst->Play();
    Toast::Show(btn_merge->object().WorldPosition().y,
                merged->into.Name() + " +" + Phrase("UI/inven/box/popup/count", merged->copies));
    // After a merge the amount starts at the new most.
    Show(gear_, /*setup=*/true);
}

}  // namespace ember
