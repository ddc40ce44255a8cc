/*
 * Sells the products of a price list and keeps each paid purchase on record until the game
 * completes it. Initialize fills the product list that Purchase searches, so nothing can be bought
 * before it. A confirmed purchase gets a receipt and is recorded before the buyer hears of it;
 * Pending then lists it, after a restart too, until Complete removes it.
 */
#include "platform/sandbox/sandbox_store.h"

#include <algorithm>
#include <cmath>

#include "base/csv.h"
#include "base/log.h"
#include "base/numbers.h"
#include "platform/secret_file.h"
#include "platform/service/receipt.h"

namespace ember::platform {
namespace {

constexpr std::size_t kOrderIdLength = 32;

StoreProduct LookUp(const CsvTable& price_list, const std::string& id) {
    for (const auto& row : price_list.rows) {
        const auto cell = [&](std::string_view name) { return row[price_list.ColumnIndex(name)]; };
        if (cell("id_google") != id && cell("id_apple") != id) continue;
        // The price is kept in whole hundredths. In binary, 4.35 * 100 falls just short of 435, so
        // without the rounding a plain conversion would give 434.
        const double hundredths = std::round(Parse<double>(cell("price")) * 100);
        return {id, {Saturate<std::int64_t>(hundredths)}, cell("currency")};
    }
    // An id that is not on the list still gets an entry, so the result matches the requested ids
    // one for one and in order.
    return {id, {}, ""};
}

}  // namespace

void SandboxStore::Initialize(std::vector<std::string> product_ids,
                              std::function<void(std::optional<std::vector<StoreProduct>>)> done) {
    products_.clear();
    try {
        const CsvTable price_list = CsvTable::Load(price_list_);
        for (const std::string& id : product_ids) products_.push_back(LookUp(price_list, id));
    } catch (const std::exception& problem) {
        LogWarning("The sandbox store has no price list: {}", problem.what());
        return done(std::nullopt);
    }
    done(products_);
}

void SandboxStore::Purchase(const std::string& product_id, std::function<void(Outcome, StorePurchase)> done) {
    const auto product = std::ranges::find(products_, product_id, &StoreProduct::id);
    if (product == products_.end() || !product->available() || !prompts_.purchase) {
        return done(Outcome::failed, {});
    }
    prompts_.purchase(*product, [this, product_id, done = std::move(done)](bool confirmed) {
        if (!confirmed) return done(Outcome::cancelled, {});
        // Half of the 64 digits, which still leaves 128 random bits.
        const std::string order_id = RandomSecret().substr(0, kOrderIdLength);
        const StorePurchase purchase{product_id, MakeSandboxReceipt(product_id, order_id)};
        if (!Record(purchase)) return done(Outcome::failed, {});
        done(Outcome::paid, purchase);
    });
}

// A purchase counts as paid only once it would survive a restart.
bool SandboxStore::Record(const StorePurchase& purchase) {
    pending_.SetString(purchase.receipt, purchase.product_id);
    if (pending_.Flush()) return true;
    // Takes the entry back out of memory; otherwise Pending would list a purchase that the buyer
    // was told had failed, and a later flush could store it.
    pending_.Delete(purchase.receipt);
    return false;
}

std::vector<StorePurchase> SandboxStore::Pending() const {
    std::vector<StorePurchase> purchases;
    for (const auto& [receipt, product_id] : pending_.values()) {
        purchases.push_back({product_id, receipt});
    }
    return purchases;
}

void SandboxStore::Complete(const StorePurchase& purchase) {
    pending_.Delete(purchase.receipt);
    pending_.Flush();
}

}  // namespace ember::platform
