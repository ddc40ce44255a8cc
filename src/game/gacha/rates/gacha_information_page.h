#pragma once

#include "game/gacha/gacha_track.h"
#include "game/ui/controls.h"

namespace ember {

// The chance of each grade at a summon track's present level, as the rate table states it. The draws
// themselves are made by the service.
class GachaInformationPage final : public Page {
public:
    static void Show(const GachaTrack& track);

    // The rows of that level, by grade from the lowest up.
    static std::vector<const GachaProbabilityUIDesign*> RatesAt(const GachaTrack& track, int level);

private:
    void Bind() override;

    Field<Text> txt_descript{this, "txt_descript"};
    Field<ListView> scroll{this, "scroll"};
    Field<Button> btn_detail{this, "btn_detail"};
    const GachaTrack* track_ = &GachaTrack::Of(GachaCategory::weapon);
};

}  // namespace ember
