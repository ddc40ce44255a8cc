/*
 * Tracks purchases, waiting time, dated offer and first-purchase bonus for one shop product.
 * Setters and StartOver queue all four as one text, which Deserialize reads back. The product's
 * fixed data comes from the shop chart, while price and currency are looked up in the product list
 * held by Online, so they depend on what that list contains when asked.
 */
#include "game/items/shop_item.h"

#include "base/format.h"
#include "game/core/true_time.h"
#include "game/core/util/timer_text.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/shop_product_type.h"
#include "game/server/current_user.h"
#include "game/server/online.h"

namespace ember {
namespace {

constexpr int kCashCategory = 1;
constexpr int kLimitedTimeCategory = 6;
constexpr int kEventCategory = 7;

const platform::StoreProduct* FindInStore(const ShopDesign& design) {
    for (const platform::StoreProduct& product : Online::main().products) {
        // Either platform's id matches. The result points into Online's list, so use it at once
        // and do not keep it.
        if (product.id == design.id_apple || product.id == design.id_google) return &product;
    }
    return nullptr;
}

}  // namespace

const ShopDesign& ShopItem::design() const {
    return ChartAssistant::main().shop.At(id);
}

const ShopPackageDateDesign* ShopItem::date_package_design() const {
    if (!IsDated()) return nullptr;
    // Finds nothing when no offer carries the stored index, so callers must expect null for a
    // dated product too.
    return ChartAssistant::main().shop_package_date.FindIf(
        [this](const ShopPackageDateDesign& offer) { return offer.index == date_package_index_; });
}

bool ShopItem::IsLimit() const {
    const auto type = static_cast<ShopProductType>(design().product_type);
    return type == ShopProductType::day_limit || type == ShopProductType::limit ||
           type == ShopProductType::ads;
}

bool ShopItem::IsDated() const {
    return design().category == kLimitedTimeCategory || design().category == kEventCategory;
}

bool ShopItem::first_purchase_cash() const {
    // The stored flag means that the bonus is used up, hence the negation.
    return design().category == kCashCategory && !first_purchase_;
}

const std::string& ShopItem::product_id() const {
    return Online::ProductID(design().id_google, design().id_apple);
}

platform::Price ShopItem::iap_price() const {
    const platform::StoreProduct* product = FindInStore(design());
    return product ? product->price : platform::Price{};
}

std::string ShopItem::iap_price_code() const {
    const platform::StoreProduct* product = FindInStore(design());
    return product ? product->currency_code : "";
}

std::string ShopItem::GetTimer() {
    if (!TrueTime::IsKnown() || !next_time_) return "";
    // Once the time has passed, span_ keeps its last value: a timer last asked with 5 seconds left
    // stays at 5. If it was not asked before then, it shows 0.
    if (*next_time_ > TrueTime::Now()) span_ = *next_time_ - TrueTime::Now();
    return TimerText(span_);
}

void ShopItem::set_purchased_count(int count) {
    purchased_count_ = count;
    Queue();
}

void ShopItem::set_next_time(std::optional<Ticks> time) {
    NoteValue(next_time_);
    next_time_ = time;
    Queue();
}

bool ShopItem::IsCoolingDown() const {
    // While the server time is unknown, a product with a next time counts as waiting. The
    // comparison is strict, so it still waits at the exact moment.
    return next_time_ && !(TrueTime::IsKnown() && *next_time_ < TrueTime::Now());
}

void ShopItem::set_date_package_index(int index) {
    date_package_index_ = index;
    Queue();
}

void ShopItem::set_first_purchase(bool used) {
    first_purchase_ = used;
    Queue();
}

void ShopItem::StartOver() {
    // The offer index and the first-purchase flag are kept, so starting over does not bring the
    // bonus back.
    purchased_count_ = 0;
    NoteValue(next_time_);
    next_time_.reset();
    Queue();
}

void ShopItem::Queue() const {
    CurrentUser::main().Queue(PlayerTable::user_shop, id, Format("s_{0}", id), Serialize());
}

std::string ShopItem::Serialize() const {
    // No next time is written as 0, which Deserialize reads back as none.
    return Format("{0},{1},{2},{3}", *purchased_count_, next_time_.value_or(0), *date_package_index_,
                  *first_purchase_);
}

void ShopItem::Deserialize(Reading, const TypedColumn& column) {
    const std::vector<TypedColumn> fields = column.Split(2);
    // Parsed into a fresh item that replaces this one at the end, so a throw midway changes
    // nothing. Texts with two or three fields are accepted, and the fields they lack keep the
    // fresh item's defaults.
    ShopItem stored(id);
    stored.purchased_count_ = fields[0].Int();
    if (fields[1].Long() > 0) stored.next_time_ = fields[1].Long();
    if (fields.size() > 2) stored.date_package_index_ = fields[2].Int();
    if (fields.size() > 3) stored.first_purchase_ = fields[3].Flag();
    *this = stored;
}

}  // namespace ember
