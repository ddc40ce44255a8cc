// Buying a ladder's next mastery grade with whetstones, once its experience is reached.
#pragma once

#include "game/equipment/mastery.h"
#include "game/items/economy/reward_item.h"

namespace ember {

// The grade's own rewards, beside what it adds to the hero.
Rewards GradeRewards(int grade);
// The bonuses that a grade of the ladder lists, the first and the second, in percent of what the hero gains.
double MasteryBonus(Mastery::Kind kind, int grade, int line);

// Pays, raises the grade, grants its rewards and saves the price with the grade in one transaction. When it
// gives false nothing has changed; a shortage of whetstones has been answered.
bool GradeUp(Mastery::Kind kind);

}  // namespace ember
