#pragma once

#include "game/items/economy/price_label.h"
#include "game/items/economy/shortage_button.h"
#include "game/ui/widgets/hold_button.h"

namespace ember {

// Offers a fixed number of hero levels, which its template gives as levels="10".
class LevelupButton final : public Component {
public:
    int levels() const { return levels_; }
    void Refresh();

    Field<HoldButton> self{this, ""};

private:
    void OnLoad(const TemplateNode& node) override;

    Field<PriceLabel> price{this, ""};
    Field<Text> txt_label{this, "txt_label"};
    Field<ShortageButton> btn_short{this, "btn_short"};
    int levels_ = 1;
};

}  // namespace ember
