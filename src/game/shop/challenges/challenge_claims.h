// The four challenges are one ladder each, of steps that pay once when their goal is met. They differ only in
// their record and in what makes a step complete (the records say that).
#pragma once

#include <vector>

#include "game/data/ids/challenge_pass_type.h"
#include "game/items/challenge_pass_item.h"

namespace ember {

// In the order of the overview.
const std::vector<ChallengePassType>& ChallengeKinds();
ChallengePassItem& RecordOf(ChallengePassType type);
bool HasRewardableChallenge();

// Pays a complete step that has not paid yet, and saves its state with the goods until the service confirms
// both. Returns whether it paid.
bool ClaimChallenge(ChallengePassType type, int step_id);

}  // namespace ember
