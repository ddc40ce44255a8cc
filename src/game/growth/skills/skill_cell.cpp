/*
 * Draws one skill in one of three states and turns taps into purchases. UpdateContent picks the
 * state: at the last level the purchase button and the steps give way to the max mark, a learnt
 * skill gets its step buttons through ShowSteps, and an unlearnt one gets its condition and price
 * through ShowLocked. Taps go to UnlockSkill or BuySkillLevels, which test the skill's state
 * themselves, and the cell redraws only when they report a change. Whether the steps are unfolded
 * is kept in the skill's is_opened, not in the cell.
 */
#include "game/growth/skills/skill_cell.h"

#include "game/core/util/coin_converter.h"
#include "game/growth/skills/skill_steps.h"
#include "game/items/bonus.h"
#include "game/items/skill_item.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"
#include "game/ui/widgets/real_colors.h"

namespace ember {
namespace {

const ComponentClass<SkillCell> kClass;

constexpr Color kConditionMet{1, 1, 1, 1};
// A locked skill's price says whether it can be learnt, not whether it can be paid.
constexpr Color kLearnable{1, 1, 1, 1};
constexpr Color kNotLearnable{1, 0, 0, 1};

SkillItem& SkillOf(SkillID id) {
    return CurrentUser::main()[id];
}

}  // namespace

void SkillCell::Initialize() {
    subscriptions += btn_purchase->self->clicked.Subscribe([this] { OnClickPurchase(); });
    subscriptions += steps_->bought.Subscribe([this](int levels) { OnBought(levels); });
}

void SkillCell::UpdateContent(const SkillID& id) {
    const SkillItem& skill = SkillOf(id);
    const std::string icon = Format("skill_icon_{0:00}", static_cast<int>(id));
    img_icon->SetSprite(icon);
    img_off_icon->SetSprite(icon);
    img_icon->SetVisible(skill.is_active());
    img_off_icon->SetVisible(!skill.is_active());

    level_tag->SetActive(skill.level() > 0);
    txt_level->set_text(skill.level() > 0 ? Format("Lv.{0}", skill.level()) : "");
    txt_name->set_text(skill.ability_name());
    // At level 0 the text is that of level 1, so an unlearnt skill shows what learning it gives.
    txt_ability->set_text(
        Format("{0} {1}", skill.GetAbilityName(), skill.GetAbilityText(std::max(skill.level(), 1))));

    const bool last = skill.max_level();
    btn_max->SetActive(last);
    btn_purchase->SetVisible(!skill.is_active() && !last);
    if (last) {
        // Show comes before Hide so that even the hidden steps are handed this skill's flag and
        // are not left with that of a skill the cell showed before.
        steps_->Show([id]() -> bool& { return SkillOf(id).is_opened; });
        steps_->Hide();
    } else if (skill.is_active()) {
        ShowSteps(id);
    } else {
        steps_->Show([id]() -> bool& { return SkillOf(id).is_opened; });
        steps_->Hide();
        ShowLocked(id);
    }
}

void SkillCell::ShowLocked(SkillID id) {
    const SkillItem& skill = SkillOf(id);
    const bool met = skill.complete_condition();
    btn_purchase->self->set_interactable(met);
    btn_purchase->txt_descript->set_text(skill.condition_text());
    btn_purchase->txt_descript->color = met ? kConditionMet : RealColors::gray;
    const Price price = SkillUnlockPrice(id);
    btn_purchase->price->Show(price.item, price.amount, met ? kLearnable : kNotLearnable);
}

void SkillCell::ShowSteps(SkillID id) {
    const SkillItem& skill = SkillOf(id);
    steps_->Show([id]() -> bool& { return SkillOf(id).is_opened; });
    for (size_t i = 0; i < FoldingSteps::kSteps.size(); ++i) {
        const int levels = FoldingSteps::kSteps[i];
        // Gain and price stop at the last level while the label keeps the full step: at level 95
        // of 100, the 10 step still reads 10 but shows the gain and price of 5 levels.
        const double gain = skill.GetAbility(SkillTarget(id, levels)) - skill.GetAbility(skill.level());
        StepButton& button = steps_->button(i);
        button.txt_descript->set_text(Format("{0}" + Phrase("UI/Spec_up/skill/lvup_btn") + " ({1})", levels,
                                             skill.GetAbilityText(gain)));
        const Price price = SkillLevelsPrice(id, levels);
        button.price->Show(price.item, price.amount);
    }
}

void SkillCell::UnFold() {
    const SkillItem& skill = SkillOf(item());
    if (skill.is_active() && !skill.max_level()) steps_->UnFold();
}

void SkillCell::OnClickPurchase() {
    if (UnlockSkill(item())) Redraw();
}

void SkillCell::OnBought(int levels) {
    if (BuySkillLevels(item(), levels)) Redraw();
}

}  // namespace ember
