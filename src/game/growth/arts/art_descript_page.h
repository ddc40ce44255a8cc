#pragma once

#include "game/ui/controls.h"

namespace ember {

// What one art does: its large picture, its level and its bonus. The reward view also shows what the last
// level added.
class ArtDescriptPage final : public Page {
public:
    enum class View { plain, reward };

    static Ref<ArtDescriptPage> Show(int art_id, View view = View::plain);

    int selected_id = 0;
    View view = View::plain;

private:
    void PreBind() override;

    Field<Image> img_art{this, "img_art"};
    Field<Text> txt_name{this, "txt_name"};
    Field<Text> txt_level{this, "txt_level"};
    Field<Text> txt_ability_name{this, "txt_ability_name"};
    Field<Text> txt_ability_value{this, "txt_ability_value"};
    Field<Object> arrow{this, "arrow"};
};

}  // namespace ember
