// Learning the hero's active skills, and raising them, for defence coins.
#pragma once

#include "game/data/ids/skill_id.h"
#include "game/items/economy/spending.h"

namespace ember {

// The level that `levels` more would reach, held to the last level.
int SkillTarget(SkillID id, int levels);
Price SkillLevelsPrice(SkillID id, int levels);
Price SkillUnlockPrice(SkillID id);

// Each gives false, with nothing changed, when the step cannot be taken or paid.
bool UnlockSkill(SkillID id);
bool BuySkillLevels(SkillID id, int levels);

}  // namespace ember
