/*
 * Draws one line of a draw's result from the gain and the art's record. The record already holds
 * the level after the draw, so the earlier level is worked back from the gain. One of three level
 * layouts then applies: maximum reached, newly owned, or raised.
 */
#include "game/growth/arts/art_reward_cell.h"

#include "game/growth/arts/art_cell.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

const ComponentClass<ArtRewardCell> kClass;

}  // namespace

void ArtRewardCell::UpdateContent(const ArtGain& gain) {
    const ArtItem& art = CurrentUser::main()[ArtID{gain.id}];
    const bool rare = art.art_design().is_high_quality;
    art_frame->SetActive(!rare);
    hq_art_frame->SetActive(rare);
    shine->SetActive(rare);
    ShowArt(art, *txt_name, *img_art, *txt_ability_name, *txt_ability_value);
    // A single level leaves the badge blank; the text is set either way, so that nothing from an
    // earlier gain remains.
    txt_count->set_text(gain.levels == 1 ? std::string() : Format("+{0}", gain.levels));

    const int level = art.level();
    // An art now at level 7 that gained 3 was at level 4.
    const int before = level - gain.levels;
    const bool at_max = level >= art.art_design().max_level;
    // A new art shows only the level that it has.
    const bool is_new = !at_max && before <= 0;
    arrow->SetActive(!is_new);
    txt_after_level->SetVisible(!is_new);
    // The maximum is tested first and wins over a new art: one whose maximum is 1 shows Lv.0, the
    // arrow and Lv.1 (MAX).
    if (at_max) {
        txt_before_level->set_text(Format("<color=#FF0000>Lv.{0}</color>", before));
        txt_after_level->set_text(Format("<size=25><color=#FF0000>Lv.{0}\n(MAX)</color></size>", level));
    } else if (is_new) {
        txt_before_level->set_text(Format("<color=#FFFFFF>Lv.{0}</color>", level));
    } else {
        txt_before_level->set_text(Format("<color=#FFFFFF>Lv.{0}</color>", before));
        txt_after_level->set_text(Format("<size=30><color=#FFFFFF>Lv.{0}</color></size>", level));
    }
}

}  // namespace ember
