#pragma once

#include "game/data/rows/reward_rows.h"

namespace ember {

// Draws the extra drop of one kill from the stage_prob table; null when there is none.
const StageProbabilityDesign* GetStageProbability();

// The drop that a roll in [0, kStageDropRolls) lands on.
inline constexpr int kStageDropRolls = 100'000;
const StageProbabilityDesign* StageDropOfRoll(int roll);

}  // namespace ember
