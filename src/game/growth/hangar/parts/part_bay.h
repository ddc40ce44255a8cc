#pragma once

#include "engine/canvas/widgets.h"
#include "game/data/ids/parts_id.h"
#include "game/items/economy/price_label.h"

namespace ember {

// One part's bay in the hangar: the part on its rack, and its price until it is bought. The bay is named
// after its part.
class PartBay final : public Component {
public:
    // A bay stays empty while a missing price row leaves its part unsold.
    void Show(PartsID id);

    Field<Button> btn_buy{this, "btn_buy"};

private:
    Field<PriceLabel> price{this, "btn_buy"};
    Field<Text> txt_price{this, "btn_buy/txt_price"};
    Field<Image> img_part{this, "img_part"};
    Field<Text> txt_name{this, "txt_name"};
    Field<Object> installed{this, "installed"};
};

}  // namespace ember
