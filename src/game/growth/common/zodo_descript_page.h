#pragma once

#include <functional>
#include <string>

#include "engine/canvas/widgets.h"
#include "game/ui/controls.h"
#include "game/ui/page.h"

namespace ember {

// A costume shown big, with its name: the hero's right after a purchase, which it offers to wear at once, or
// one of the mech's, looked at from its list.
class ZodoDescriptPage final : public Page {
public:
    struct Showing {
        // In the thumbnail atlas.
        std::string thumbnail;
        // A costume not owned is shown greyed.
        bool owned = true;
        std::string name;
        // When set, the page offers to wear the costume, and its confirm button runs this and closes it.
        std::function<void()> wear;
    };

    static Ref<ZodoDescriptPage> Show(Showing showing);

private:
    void Bind() override;

    Field<Image> img_zodo_on{this, "img_zodo_on"};
    Field<Image> img_zodo_off{this, "img_zodo_off"};
    Field<Text> txt_name{this, "txt_name"};
    Field<Object> equipment{this, "equipment"};
    Field<Button> btn_cancel{this, "btn_cancel"};
    Field<Button> btn_confirm{this, "btn_confirm"};
    Showing showing_;
};

}  // namespace ember
