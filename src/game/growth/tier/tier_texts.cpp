/*
 * Turns tier data into the words, icons and colours that the tier tab and the grade list share.
 * ShowTierConditions judges the two conditions of a row by the user's real stage and by the summed
 * ability levels, and writes into labels that the caller passes in.
 */
#include "game/growth/tier/tier_texts.h"

#include "base/format.h"
#include "game/core/localization_assistant.h"
#include "game/data/rows/tier_rows.h"
#include "game/items/tier_items.h"
#include "game/server/current_user.h"
#include "game/ui/widgets/real_colors.h"

namespace ember {
namespace {

constexpr Color kUnmet{1, 0, 0, 1};

Color ConditionColor(bool met) {
    return met ? RealColors::yellow : kUnmet;
}

}  // namespace

int TierAbilityLevels() {
    int levels = 0;
    for (const TierupAbilityItem& ability : CurrentUser::main().tier_ability) levels += ability.level();
    return levels;
}

std::string StatIcon(int parameter) {
    // Both ranges include their ends; a parameter outside them, such as 1001 or 1009, gets the
    // critical icon.
    if (parameter >= 1002 && parameter <= 1005) return "ic_sword";
    if (parameter >= 1006 && parameter <= 1008) return "ic_heart";
    return "ic_critical";
}

std::string TierBonusText(int grade, ParameterID type) {
    // The bonus is a fraction: 0.125 becomes "+12.5%" and 0.5 becomes "+50%".
    return Format("+{0:0.##}%", TierupItem::GetAbility(type, grade) * 100);
}

std::string TierConditionWorld(const TierupDesign& row) {
    const int world = CurrentUser::GetWorld(CurrentUser::GetChapter(row.condition_stage));
    return Phrase(Format("world/{0}/name", world));
}

void ShowTierConditions(const TierupDesign& row, Text& stage_title, Text& stage, Text& levels) {
    stage_title.set_text(Phrase("tier/up_popup/condition_battle", TierConditionWorld(row)));
    const bool reached = CurrentUser::main().real_stage() >= row.condition_stage;
    stage.set_text(
        Phrase(reached ? "tier/up_popup/condition_battle/complete" : "tier/up_popup/condition_battle/play"));
    stage.color = ConditionColor(reached);

    const int sum = TierAbilityLevels();
    const bool enough = sum >= row.condition_level;
    // Short of the goal the count is shown, so 12 levels of 15 read "12/15" in red; from 15 on the
    // completed phrase takes its place.
    levels.set_text(enough ? Phrase("tier/up_popup/condition_battle/complete")
                           : Format("{0}/{1}", sum, row.condition_level));
    levels.color = ConditionColor(enough);
}

}  // namespace ember
