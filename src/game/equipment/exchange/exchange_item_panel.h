#pragma once

#include "game/data/rows/goods_rows.h"
#include "game/equipment/exchange/exchange_thumbnail.h"
#include "game/ui/widgets/cost_button.h"

namespace ember {

// The shown pool: what it takes, until when, how much of it the player holds, and the three exchanges.
class ExchangeItemPanel final : public Component {
public:
    // With no pool, it says that none is open and offers nothing.
    void Show(const ExchangeDesign* design);

    static constexpr int kCounts[] = {1, 10, 100};

    Field<CostButton> btn_exchange_1{this, "btn_exchange_1"};
    Field<CostButton> btn_exchange_10{this, "btn_exchange_10"};
    Field<CostButton> btn_exchange_100{this, "btn_exchange_100"};

private:
    CostButton& ButtonFor(int count) const;

    Field<Text> txt_title{this, "txt_title"};
    Field<Text> txt_expire{this, "txt_expire"};
    Field<ExchangeThumbnail> thumbnail{this, "thumbnail"};
    Field<Text> txt_item_name{this, "txt_item_name"};
    Field<Text> txt_item_count{this, "txt_item_count"};
};

}  // namespace ember
