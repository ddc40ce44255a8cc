#pragma once

#include "engine/canvas/widgets.h"
#include "game/data/ids/item_id.h"
#include "game/ui/controls.h"

namespace ember {

// An item of the exchange centre in its grade's frame. With a child "btn_click", a tap tells about the item.
class ExchangeThumbnail final : public GameComponent {
public:
    // An item that the goods table does not know is an empty frame of the lowest grade.
    void Refresh(ItemID id);

    ItemID id{};

private:
    void OnCreate() override;

    Field<Image> bg{this, ""};
    Field<Image> icon{this, "img_icon"};
    OptionalField<Button> btn_click{this, "btn_click"};
};

}  // namespace ember
