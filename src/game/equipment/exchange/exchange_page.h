#pragma once

#include <optional>

#include "game/core/localization_assistant.h"
#include "game/data/rows/goods_rows.h"
#include "game/items/economy/reward_item.h"
#include "game/ui/controls.h"
#include "game/ui/widgets/tab_strip.h"

namespace ember {

class ExchangeItemPanel;

// The exchange centre: a price in one item for random goods, from the permanent pool or the running event's.
// The event is decided at each opening, so one that ends while the page is open can still be used.
class ExchangePage final : public Page, public ILocalized {
public:
    enum class Category { exchange, events };

    // False, with nothing changed, when the shown pool cannot give `count` exchanges.
    bool OnClickExchange(int count);
    void RequiredLocalizationKeys() override;

    // The tab shown, kept between openings.
    Category category = Category::exchange;
    // The running event's id, or -1.
    int event_id = -1;
    // What the last exchange won, each item once, in the order it was first won.
    Rewards rewards;

private:
    void PreBind() override;
    void Bind() override;
    void AfterBind() override;
    void Select(Category chosen);
    void Refresh();

    Field<Image> img_title{this, "img_title"};
    Field<Image> img_tension{this, "img_tension"};
    Field<Object> img_bbak{this, "img_bbak"};
    Field<TabStrip> menu{this, "menu"};
    Field<Toggle> tab_events{this, "tab_events"};
    Field<Object> events_lock{this, "events_lock"};
    Field<ListView> scroll{this, "scroll"};
    Field<ExchangeItemPanel> exchange_panel{this, "exchange_panel"};

    // The shown pool's row, and the event's row decided at this opening.
    std::optional<ExchangeDesign> exchange_design_;
    std::optional<ExchangeDesign> event_design_;
};

}  // namespace ember
