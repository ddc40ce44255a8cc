#pragma once

#include "engine/animation/clip_player.h"
#include "game/growth/arts/art_draw.h"
#include "game/ui/controls.h"

namespace ember {

// One art that a draw raised: how many levels it gained, and from which level to which. A rare art shines.
class ArtRewardCell final : public Cell<ArtGain> {
private:
    void UpdateContent(const ArtGain& gain) override;

    Field<Object> art_frame{this, "art_frame"};
    Field<Object> hq_art_frame{this, "hq_art_frame"};
    Field<Object> shine{this, "shine"};
    Field<Text> txt_name{this, "txt_name"};
    Field<Image> img_art{this, "img_art"};
    Field<Text> txt_count{this, "txt_count"};
    Field<Text> txt_ability_name{this, "txt_ability_name"};
    Field<Text> txt_ability_value{this, "txt_ability_value"};
    Field<Text> txt_before_level{this, "txt_before_level"};
    Field<Object> arrow{this, "arrow"};
    Field<Text> txt_after_level{this, "txt_after_level"};
};

}  // namespace ember
