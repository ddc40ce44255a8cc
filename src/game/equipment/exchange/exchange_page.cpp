/*
 * Runs the exchange centre from opening to reward. PreBind settles the event and falls back to the
 * permanent tab when none runs; AfterBind then chooses the tab, and Select copies that tab's pool,
 * lists its prizes and draws the panel. A press on one of the three buttons goes to
 * OnClickExchange, which pays and rolls through Exchange and hands the winnings to the reward
 * page.
 */
#include "game/equipment/exchange/exchange_page.h"

#include "game/equipment/exchange/exchange_cell.h"
#include "game/equipment/exchange/exchange_item_panel.h"
#include "game/equipment/exchange/exchange_pools.h"
#include "game/items/economy/display_reward_page.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {
namespace {

const ComponentClass<ExchangePage> kClass;

// The page keeps its own copy, so it does not depend on a pointer into the table.
std::optional<ExchangeDesign> Copy(const ExchangeDesign* row) {
    return row ? std::optional(*row) : std::nullopt;
}

}  // namespace

void ExchangePage::PreBind() {
    RequiredLocalizationKeys();
    event_design_ = Copy(RunningEventPool());
    event_id = event_design_ ? event_design_->id : -1;
    if (!event_design_) category = Category::exchange;
    tab_events->set_interactable(event_design_.has_value());
    events_lock->SetActive(!event_design_);
}

void ExchangePage::RequiredLocalizationKeys() {
    img_title->SetSprite(LocalizedSprite("Exchange_center_Title_{0}"));
    img_tension->SetSprite(LocalizedSprite("Exchange_center_Tension_up_{0}"));
    // The Korean banner carries its own burst.
    img_bbak->SetActive(LocalizationAssistant::main().current_language != SystemLanguage::Korean);
    // PreBind also calls this, before a pool is chosen; the panel and list are then left to
    // Select.
    if (!IsBound()) return;
    Refresh();
    scroll->Refresh();
}

void ExchangePage::Bind() {
    disposer += menu->chosen.Subscribe([this](int index) { Select(static_cast<Category>(index)); });
    disposer += ItemCounter::refresh.Subscribe([this] { Refresh(); });
    // Makes a handler for each count; the inner lambda copies the count, since the outer call has
    // ended when the button is pressed.
    const auto exchange = [this](int count) { return [this, count] { OnClickExchange(count); }; };
    disposer += OnClick(exchange_panel->btn_exchange_1->self, exchange(1));
    disposer += OnClick(exchange_panel->btn_exchange_10->self, exchange(10));
    disposer += OnClick(exchange_panel->btn_exchange_100->self, exchange(100));
}

void ExchangePage::AfterBind() {
    menu->Choose(static_cast<int>(category));
}

void ExchangePage::Select(Category chosen) {
    category = chosen;
    // The event's own row, and not the first of its id, so that its dates are those of this event.
    exchange_design_ = chosen == Category::events ? event_design_ : Copy(PermanentPool());
    scroll->SetItems(exchange_design_ ? PrizesOf(exchange_design_->id) : std::vector<ExchangeListDesign>{});
    scroll->JumpTo(0);
    Refresh();
}

void ExchangePage::Refresh() {
    exchange_panel->Show(exchange_design_ ? &*exchange_design_ : nullptr);
}

bool ExchangePage::OnClickExchange(int count) {
    if (!exchange_design_ || !CanExchange(&*exchange_design_, count)) return false;
    std::optional<Rewards> won = Exchange(*exchange_design_, count, category == Category::events);
    if (!won) return false;
    // Reached only on success, so a failed exchange leaves the earlier winnings in place.
    rewards = std::move(*won);
    DisplayRewardPage::Show(rewards);
    return true;
}

}  // namespace ember
