// What the tier tab and the grade list say of a grade's two conditions.
#pragma once

#include "engine/canvas/text.h"
#include "game/data/ids/parameter_id.h"

namespace ember {

struct TierupDesign;

// Fills in the conditions of that grade's row: where its stage lies, whether it is reached, and how many
// ability levels it takes. Met conditions are yellow, unmet ones red.
void ShowTierConditions(const TierupDesign& row, Text& stage_title, Text& stage, Text& levels);
// The sum of the levels of every tier ability.
int TierAbilityLevels();
// The icon of a bonus to that parameter.
std::string StatIcon(int parameter);
// A grade's attack or HP bonus as the hero gains it: it is added to the core's multiple, so 1 is +100%.
std::string TierBonusText(int grade, ParameterID type);
// The name of the world that holds the row's stage.
std::string TierConditionWorld(const TierupDesign& row);

}  // namespace ember
