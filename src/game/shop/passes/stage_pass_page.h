#pragma once

#include "base/ticks.h"
#include "game/shop/passes/pass_steps.h"
#include "game/ui/controls.h"
#include "game/ui/widgets/tab_strip.h"

namespace ember {

// One row of the page's ladder. Cells keep the step's id, not the record, so that a late answer finds the
// step as it is now.
struct PassStepRef {
    PassType type{};
    int id = 0;
};

// The four passes, a tab each: a ladder of steps with a free and a premium reward, and the pass's product.
// It closes itself when a new day begins, so that it is opened again through the reset.
class StagePassPage final : public Page {
public:
    // Applies the daily resets first.
    static void Show();

    // For the cells.
    void OnRewardClicked(const PassStepRef& step, PassRewardType track);
    // Rebuilds the shown tab, after a pass has been bought.
    void Refresh();

private:
    void Bind() override;
    void AfterBind() override;
    void OnEnable() override;
    PassType CurrentType() const;
    void ShowTab(int index);
    void ShowProduct(PassType type);
    void ShowMission(PassType type);
    void OnClickPurchase();
    void RefreshRedDot();

    Field<TabStrip> menu{this, "menu"};
    Field<Text> txt_descript{this, "txt_descript"};
    Field<Text> txt_mission{this, "txt_mission"};
    Field<Button> btn_purchase{this, "btn_purchase"};
    Field<Text> txt_price{this, "btn_purchase/txt_price"};
    Field<Object> owned{this, "owned"};
    Field<ListView> scroll{this, "scroll"};
    Ticks opend_ticks_ = 0;
};

}  // namespace ember
