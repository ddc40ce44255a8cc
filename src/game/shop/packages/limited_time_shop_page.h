#pragma once

#include <vector>

#include "game/core/content.h"
#include "game/ui/controls.h"
#include "game/ui/widgets/tab_strip.h"

namespace ember {

class Pager;

// The banners of the set bonuses above the event packages. With more than one it starts on a random banner
// and turns to the next every few seconds.
class AdsScrollPage final : public GameComponent {
public:
    // Does nothing while it holds banners.
    void Setup(const std::vector<int>& groups);
    void Clear();
    int total_count() const { return static_cast<int>(cells_.size()); }
    int current_scroll_index() const { return current_scroll_index_; }

private:
    void AutoScroll();

    Field<Pager> scroll{this, "pages"};
    std::vector<Lease<IContent>> cells_;
    int current_scroll_index_ = 0;
    RoutineHandle turning_;
};

// The packages that are sold only between two dates: the monthly offers, and the festival offers with their
// set bonus. Open it with OpenLimitedTimeShop, which starts a new offer's counts first.
class LimitedTimeShopPage final : public Page {
public:
    static void Show();
    // A list's buy button: the purchase pop-up, unless the package is sold out.
    static void OnPurchaseClicked(int shop_id);

private:
    void OnCreate() override;
    void PreBind() override;
    void Bind() override;
    void AfterBind() override;
    void Close() override;
    void OnValueChangedLimitedShop();
    void OnValueChangedEventShop();

    Field<TabStrip> menu{this, "menu"};
    Field<Toggle> tab_event{this, "tab_event"};
    Field<ListView> limited_scroll{this, "limited_scroll"};
    Field<ListView> event_scroll{this, "event_scroll"};
    Field<AdsScrollPage> ads_scroll{this, "ads_scroll"};
};

}  // namespace ember
