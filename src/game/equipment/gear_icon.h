#pragma once

#include "engine/canvas/widgets.h"
#include "game/equipment/gear.h"

namespace ember {

// A piece of gear in its grade's frame, with its stars, level, copies, and the marks of what is worn and of
// what can be merged now. One that is not owned is a silhouette.
class GearIcon final : public Component {
public:
    // The picture alone.
    static void Draw(const Gear& gear, Image& image);

    void Show(const Gear& gear);
    // The picture black, as a material that has no copy to spare. Show draws it afresh.
    void Darken();

private:
    Field<Image> bg{this, "bg"};
    Field<Image> img_icon{this, "img_icon"};
    Field<Object> stars{this, "stars"};
    Field<Object> img_equip{this, "img_equip"};
    Field<Object> tgl_circle{this, "tgl_circle"};
    Field<Text> txt_level{this, "txt_level"};
    Field<Text> txt_count{this, "txt_count"};
};

}  // namespace ember
