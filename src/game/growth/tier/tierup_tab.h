#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/list_view.h"
#include "engine/canvas/text.h"
#include "game/core/localization_assistant.h"
#include "game/core/view.h"
#include "game/items/economy/price_label.h"

namespace ember {

// The tier page's first tab: the grade held, what the next one asks, the way to the grade list, and the tier
// abilities below.
class TierupController final : public GameComponent, public ILocalized {
public:
    void RequiredLocalizationKeys() override { Refresh(); }
    void Refresh();
    // The grade list, over the page; the tab is brought up to date when it closes.
    void OnTierup();

private:
    void OnEnable() override;
    void OnDisable() override { disposer.Clear(); }

    Field<Image> img_tier{this, "img_tier"};
    Field<Text> txt_grade{this, "txt_grade"};
    Field<Text> txt_condition_stage_title{this, "txt_condition_stage_title"};
    Field<Text> txt_condition_stage{this, "txt_condition_stage"};
    Field<Text> txt_condition_level{this, "txt_condition_level"};
    Field<Button> btn_tierup{this, "btn_tierup"};
    Field<PriceLabel> price_tierup{this, "btn_tierup"};
    Field<ListView> scroll{this, "scroll"};
};

}  // namespace ember
