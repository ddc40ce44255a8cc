#pragma once

#include "game/gacha/gacha_track.h"
#include "game/ui/controls.h"

namespace ember {

// Lists the reward of every level of one summon track; the next one that the track has reached can be taken.
class GachaExpRewardPage final : public Page {
public:
    static void Show(const GachaTrack& track);

    const GachaTrack& track() const { return *track_; }
    // For the cells.
    void OnClickReward(int level);

private:
    void Bind() override;
    void Setup();

    Field<Text> txt_level{this, "txt_level"};
    Field<ListView> scroll{this, "scroll"};
    const GachaTrack* track_ = &GachaTrack::Of(GachaCategory::weapon);
};

}  // namespace ember
