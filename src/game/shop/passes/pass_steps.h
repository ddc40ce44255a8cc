// The four passes are one ladder each: steps that open as the player progresses, with a free reward and a
// premium one. They differ only in the rows of this table.
#pragma once

#include <string>
#include <vector>

#include "game/data/ids/pass_type.h"
#include "game/items/pass_item.h"
#include "rules/player_table.h"

namespace ember {

enum class PassRewardType { free = 0, ads = 1, cash = 2 };

struct PassKind {
    PassType type;
    PlayerTable table;
    // The play-time and kill-count passes start again every day, and pay their free reward a second time for
    // an advertisement.
    bool daily;
};

// In the order of the page's tabs.
const std::vector<PassKind>& PassKinds();
const PassKind& KindOf(PassType type);

// The pass's steps in table order.
std::vector<PassItem*> StepsOf(PassType type);
PassItem* FindStep(PassType type, int id);
// Null for a step that has no advertisement track.
DailyPassItem* AdsTrackOf(PassItem& step);

// What the steps' mission_value is measured against: the furthest chapter, today's whole minutes of play or
// today's kills.
int ProgressOf(PassType type);
// Strictly above: a chapter step opens once a later chapter is reached.
inline bool IsOpen(const PassItem& step, int progress) {
    return step.design().mission_value < progress;
}
// Whether the step has a track that can be taken now.
bool IsClaimable(PassItem& step, PassType type, int progress);
bool HasClaimableStep(PassType type);

// The step's line on the page.
std::string StageLine(PassType type, const PassItem& step, int progress);

}  // namespace ember
