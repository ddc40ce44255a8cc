// The videos of our channel: watching one opens it outside the game, and a watched one pays its cash once.
#pragma once

#include <vector>

#include "engine/routine/routine.h"
#include "game/items/youtube_item.h"

namespace ember {

enum class YoutubeCategory { recent, series, gallery };

// Reads what has been watched and taken, unless that is known already. The others need this to have run.
Routine LoadVideos();

// The videos of a tab, in their order.
std::vector<const YoutubeItem*> VideosOf(YoutubeCategory category);

// Marks the video watched, saves that and opens it.
void WatchVideo(int id);
// Pays and saves a watched video's reward, and shows it; false when there is nothing to take.
bool ClaimVideoReward(int id);

}  // namespace ember
