#include "game/hud/widgets/hud_widget.h"
#include "game/server/current_user.h"
#include "game/shop/entry.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {
namespace {

// The row of currencies: the way to the cash shop, and the marks of the automatic saucer's doubled rewards.
class GoodsIndicator final : public HudWidget {
    void OnEnable() override {
        while_shown += OnClick(btn_cash, [] {
            OpenShop(ShopCategory::cash);
            Project::on_complete_tutorial.Raise();
        });
        while_shown += ItemCounter::refresh_auto_ufo.Subscribe([this] { RefreshAutoUFO(); });
        RefreshAutoUFO();
    }

    void RefreshAutoUFO() {
        const bool owned = CurrentUser::main()[ItemID::auto_ufo] > 0;
        img_auto_ufo->SetActive(owned);
        core_multiple_bubble->SetActive(owned);
        game_money_multiple_bubble->SetActive(owned);
    }

    Field<Button> btn_cash{this, "btn_cash"};
    Field<Object> img_auto_ufo{this, "img_auto_ufo"};
    Field<Object> core_multiple_bubble{this, "core_multiple_bubble"};
    Field<Object> game_money_multiple_bubble{this, "game_money_multiple_bubble"};
};

const ComponentClass<GoodsIndicator> kClass;

}  // namespace
}  // namespace ember
