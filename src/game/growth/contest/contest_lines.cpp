/*
 * Shows a contest slot as two coloured texts and plays the clip for its grade. Show stores the
 * grade that Play reads later, so Show has to come first for the clip to match the slot.
 */
#include "game/growth/contest/contest_lines.h"

#include <algorithm>
#include <optional>

#include "game/core/localization_assistant.h"
#include "game/items/bonus.h"
#include "game/items/contest_item.h"
#include "game/ui/controls.h"
#include "game/ui/widgets/real_colors.h"

namespace ember {
namespace {

const ComponentClass<ContestAbilityText> kClass;

std::optional<Color> GradeColor(int grade) {
    switch (grade) {
        case 1:
            return Color{1, 1, 1, 1};
        case 2:
            return RealColors::contest_grade_2;
        case 3:
            return RealColors::contest_grade_3;
        case 4:
            return RealColors::contest_grade_4;
        case 5:
            return RealColors::contest_grade_5;
        default:
            return std::nullopt;
    }
}

}  // namespace

void ContestAbilityText::Show(const ContestAbilityItem& slot) {
    const ContestAbilityDesign* row = slot.design();
    const ParameterDesign* parameter = slot.parameter_design();
    if (!row || !parameter) {
        txt_title->set_text("???");
        txt_value->set_text("???");
        // Grade 1 also brings back white, so a line reused for an empty slot does not keep the
        // colour of an earlier ability.
        grade_ = 1;
    } else {
        txt_title->set_text(ParameterName(TypeOf(*parameter)));
        txt_value->set_text(slot.GetAbilityText());
        grade_ = row->grade;
    }
    // A grade beyond the five keeps the colour it had.
    if (const std::optional<Color> color = GradeColor(grade_)) {
        txt_title->color = *color;
        txt_value->color = *color;
    }
}

void ContestAbilityText::Play(bool drawn) {
    if (!animator) return;
    animator->Stop();
    // The clamp keeps the clip name within the five grades: grade 3 plays "grade_03", and a grade
    // of 7 would play "grade_05".
    animator->Play(drawn ? Format("grade_{0:00}", std::clamp(grade_, 1, 5)) : "idle");
}

}  // namespace ember
