/*
 * Fills a list cell with one art and opens that art's description on a tap. ShowArt() takes plain
 * widgets instead of a cell, so other views can show an art in the same way.
 */
#include "game/growth/arts/art_cell.h"

#include "game/growth/arts/art_descript_page.h"

namespace ember {
namespace {

const ComponentClass<ArtCell> kClass;

}  // namespace

void ShowArt(const ArtItem& art, Text& name, Image& picture, Text& ability_name, Text& ability_value) {
    name.set_text(Phrase(Format("art/{0}/name", art.id)));
    picture.set_sprite(AtlasAssistant::GetIcon(Format("art_ui_{0:00}", art.id)));
    ability_name.set_text(Phrase(Format("art/{0}/parameter", art.id)));
    ability_value.set_text(art.GetAbilityText(0));
}

void ArtCell::Initialize() {
    subscriptions += btn_cell->clicked.Subscribe([this] { ArtDescriptPage::Show(selected_id_); });
}

void ArtCell::UpdateContent(ArtItem* const& art) {
    // Kept for the click handler from Initialize(), which looks up the id at the tap.
    selected_id_ = art->id;
    const bool rare = art->art_design().is_high_quality;
    art_frame->SetActive(!rare);
    hq_art_frame->SetActive(rare);
    ShowArt(*art, *txt_name, *img_art, *txt_ability_name, *txt_ability_value);
    const int level = art->level();
    // The label changes as soon as the level equals the maximum: with a maximum of 5, level 4 is
    // plain and level 5 reads MAX.
    txt_level->set_text(level < art->art_design().max_level
                            ? Format("<size=35><color=#FFFFFF>Lv.{0}</color></size>", level)
                            : Format("<size=30><color=#FF0000>Lv.{0}\n(MAX)</color></size>", level));
}

}  // namespace ember
