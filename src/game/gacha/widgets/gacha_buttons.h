#pragma once

#include "game/gacha/gacha_request.h"
#include "game/items/economy/shortage_button.h"
#include "game/ui/controls.h"

namespace ember {

// The priced draws of a track, one row for each way to pay. The summon page shows them all, and the result
// page the row that the player has just used.
class GachaButtons final : public Component {
public:
    void Show(const GachaTrack& track);
    void ShowOnly(GachaType type);

    Signal<const GachaRequest&> clicked;

private:
    struct Draw {
        Ref<Button> button;
        std::function<GachaRequest(const GachaTrack&)> request;
    };

    void OnLoad(const TemplateNode& node) override;

    Field<Object> cash_row{this, "cash_row"};
    Field<Object> ticket_row{this, "ticket_row"};
    Field<Object> core_row{this, "core_row"};
    Field<Button> btn_core_gacha{this, "btn_core_gacha"};
    Field<ShortageButton> btn_short{this, "btn_core_gacha/btn_short"};
    Field<Object> core_dot{this, "btn_core_gacha/red_dot"};
    Field<Text> txt_core_gacha_level{this, "txt_core_gacha_level"};
    const GachaTrack* track_ = nullptr;
    std::vector<Draw> draws_;
    Subscriptions clicks_;
};

}  // namespace ember
