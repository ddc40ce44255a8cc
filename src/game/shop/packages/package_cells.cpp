/*
 * Draws the packages of the limited-time shop and keeps their countdowns going. UpdateContent sets
 * what stays the same for a product, then calls Timer, which sets the parts that depend on the
 * time and is also run every second. The base class does all the lookups; the two final cells
 * differ only in where they put the end date and in the set bonus. The button's state comes from
 * ButtonOf, and its click goes to LimitedTimeShopPage.
 */
#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/items/economy/reward_item_cell.h"
#include "game/server/current_user.h"
#include "game/shop/packages/dated_offers.h"
#include "game/shop/packages/limited_time_shop_page.h"
#include "game/shop/products/product.h"

namespace ember {
namespace {

constexpr double kTimerSeconds = 1;

// A dated package: its picture, contents, end and buy button. Its item is the product's id; it counts down
// by itself, and its button closes when the offer ends while it is shown.
class PackageCell : public Cell<int> {
protected:
    // The event cell shows the end in front of the countdown.
    virtual std::string CountdownText(const std::string& end, Ticks left) const = 0;
    // Empty by default, so that a cell overrides only the parts it has.
    virtual void ShowEnd(const std::string&) {}
    virtual void ShowBonus(const ShopDesign&) {}

private:
    void Initialize() override {
        subscriptions += OnClick(btn_purchase, [this] { LimitedTimeShopPage::OnPurchaseClicked(item()); });
    }

    void OnEnable() override {
        // Subscribed only while the cell is enabled; OnDisable drops it, so a hidden cell isn't
        // redrawn by this signal.
        on_refresh_ = CurrentUser::main().refreshed.Subscribe([this] { Redraw(); });
        Start(Every(kTimerSeconds, [this] { Timer(); }));
    }

    void OnDisable() override { on_refresh_.Reset(); }

    void UpdateContent(const int& shop_id) override {
        // Stored before any check, so Timer looks at the new product even when this drawing stops
        // early.
        shown_ = shop_id;
        const ShopItem* product = FindShopItem(shop_id);
        const ShopPackageDateDesign* offer = product ? product->date_package_design() : nullptr;
        // Without a product or an offer only the button is closed; texts and pictures keep what
        // they had.
        if (!offer) {
            btn_purchase->set_interactable(false);
            return;
        }
        img_package->set_sprite(AtlasAssistant::GetIcon(Format("package_{0}", shop_id)));
        txt_title->set_text(Phrase(Format("shop/{0}/name", shop_id)));
        txt_descript->set_text(Phrase(Format("package/{0}/msg", shop_id)));
        RewardItemCell::Fill(*item_box, ContentsOf(product->design()));
        ShowEnd(EndDateText(*offer));
        ShowBonus(product->design());
        // Drawn at once, otherwise a reused cell would show the former product's price and
        // countdown until the next tick.
        Timer();
    }

    // Every second, and at every drawing: the countdown and what the button allows now.
    void Timer() {
        // The routine starts with OnEnable, which may come before the first content, and the clock
        // may not be known yet. In both cases the cell is left as it is.
        if (!TrueTime::IsKnown() || !shown_) return;
        // Looked up anew each time instead of keeping a pointer, so a product that has left the
        // inventory in the meantime is simply skipped.
        const ShopItem* product = FindShopItem(*shown_);
        const ShopPackageDateDesign* offer = product ? product->date_package_design() : nullptr;
        if (!offer) return;
        // One reading for countdown and button: when the time left reaches zero, the same tick
        // closes the button.
        const Ticks now = TrueTime::NowLocal();
        txt_remain_time->set_text(CountdownText(EndDateText(*offer), offer->end_date - now));
        const OfferButton button = ButtonOf(*product, now);
        txt_price->set_text(button.price);
        txt_limit->set_text(button.limit);
        btn_purchase->set_interactable(button.enabled);
        // The sprite is set along with the interactable state, so a closed button also turns grey.
        btn_purchase->image()->SetSprite(button.enabled ? "ui_button_green" : "ui_button_grey");
    }

    Field<Image> img_package{this, "img_package"};
    Field<Text> txt_title{this, "txt_title"};
    Field<Text> txt_descript{this, "txt_descript"};
    Field<Object> item_box{this, "item_box"};
    Field<Text> txt_remain_time{this, "txt_remain_time"};
    Field<Button> btn_purchase{this, "btn_purchase"};
    Field<Text> txt_price{this, "btn_purchase/txt_price"};
    Field<Text> txt_limit{this, "txt_limit"};
    Subscription on_refresh_;
    // Empty until the first UpdateContent; Timer does nothing before that.
    std::optional<int> shown_;
};

class LimitedTimeShopPackageCell final : public PackageCell {
    // Leaves the end out, because ShowEnd puts it in a label of its own.
    std::string CountdownText(const std::string&, Ticks left) const override { return RemainText(left); }
    void ShowEnd(const std::string& end) override { txt_expired_time->set_text(end); }

    Field<Text> txt_expired_time{this, "txt_expired_time"};
};

// A festival package, with the bonus that buying the whole set adds.
class EventShopPackageCell final : public PackageCell {
    std::string CountdownText(const std::string& end, Ticks left) const override {
        // Joins both in one label, such as "Until 1/31/2030 11 PM  12:05:09 left".
        return Format("{0}  {1}", end, RemainText(left));
    }

    void ShowBonus(const ShopDesign& design) override {
        const ShopDesign* bonus = ChartAssistant::main().shop.Find(design.set_link_reward);
        // The bonus shows only for a product that belongs to a set and whose link has a shop row.
        // Hiding is done explicitly because a reused cell may still show the last product's bonus.
        img_bonus->SetActive(design.set_group > 0 && bonus);
        if (!bonus) return;
        txt_bonus->set_text(Phrase("UI/limit_popup/set_bonus", Phrase(Format("shop/{0}/name", bonus->id))));
        img_bonus_package->set_sprite(AtlasAssistant::GetIcon(Format("package_{0}", bonus->id)));
    }

    Field<Object> img_bonus{this, "img_bonus"};
    Field<Text> txt_bonus{this, "img_bonus/txt_bonus"};
    Field<Image> img_bonus_package{this, "img_bonus/img_bonus_package"};
};

const ComponentClass<LimitedTimeShopPackageCell> kLimitedCell;
const ComponentClass<EventShopPackageCell> kEventCell;

}  // namespace
}  // namespace ember
