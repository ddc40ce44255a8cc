#pragma once

#include "engine/canvas/widgets.h"
#include "game/core/localization_assistant.h"
#include "game/core/view.h"
#include "game/items/economy/price_label.h"

namespace ember {

// The mech's limit-break: which stat must reach which level first, and the price in gems. Once every limit
// is broken the panel says so and its button is gone.
class ZodoMaxupController final : public GameComponent, public ILocalized {
public:
    void RequiredLocalizationKeys() override { Refresh(); }
    void OnClickLevelup();

private:
    void OnEnable() override;
    void OnDisable() override { disposer.Clear(); }
    void Refresh();

    Field<Text> txt_title{this, "txt_title"};
    Field<Text> txt_descript{this, "txt_descript"};
    Field<Button> btn_maxup{this, "btn_maxup"};
    Field<PriceLabel> price{this, "btn_maxup"};
    Field<Object> complete{this, "complete"};
    Field<ClipPlayer> clips{this, ""};
};

}  // namespace ember
