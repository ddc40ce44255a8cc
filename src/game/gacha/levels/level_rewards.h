// The rewards of a summon track's levels, taken one level after the other.
#pragma once

#include "game/gacha/gacha_track.h"

namespace ember {

enum class LevelRewardState { claimed, claimable, locked };

LevelRewardState StateOf(const GachaItem& item, const GachaSettingDesign& row);

// Pays the reward of that level, saves it with the track and shows it. Only the next level that the track
// has reached pays, so a second tap on the same reward gives nothing; false then.
bool ClaimLevelReward(const GachaTrack& track, int level);

}  // namespace ember
