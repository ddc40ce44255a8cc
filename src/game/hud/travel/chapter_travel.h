// Going back to a chapter that has been reached, and the reward of each one that has been finished.
#pragma once

#include "engine/routine/routine.h"

namespace ember {

struct StageChapterDesign;

// Reads which rewards have been claimed, unless that is known already. The others need this to have run.
Routine LoadChapterRewards();

bool IsChapterRewardClaimed(int chapter_id);
bool CanClaimChapterReward(int chapter_id);
// Pays, saves and shows the reward, if it can be claimed.
void ClaimChapterReward(const StageChapterDesign& chapter);

// Restarts the fight at the first stage of an earlier chapter, or where the player really stands.
void MoveToChapter(int chapter_id);

}  // namespace ember
