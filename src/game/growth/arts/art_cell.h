#pragma once

#include "game/items/art_item.h"
#include "game/ui/controls.h"

namespace ember {

// One owned art in the art tab's grid. A tap tells what it does.
class ArtCell final : public Cell<ArtItem*> {
public:
    int selected_id() const { return selected_id_; }

private:
    void Initialize() override;
    void UpdateContent(ArtItem* const& art) override;

    Field<Button> btn_cell{this, ""};
    Field<Object> art_frame{this, "art_frame"};
    Field<Object> hq_art_frame{this, "hq_art_frame"};
    Field<Text> txt_name{this, "txt_name"};
    Field<Image> img_art{this, "img_art"};
    Field<Text> txt_ability_name{this, "txt_ability_name"};
    Field<Text> txt_ability_value{this, "txt_ability_value"};
    Field<Text> txt_level{this, "txt_level"};
    int selected_id_ = 0;
};

// The art's name, picture and what it gives now, as both grids show them.
void ShowArt(const ArtItem& art, Text& name, Image& picture, Text& ability_name, Text& ability_value);

}  // namespace ember
