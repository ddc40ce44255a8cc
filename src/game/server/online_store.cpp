/*
 * Sells the store's products and sees each payment through to delivery. RunStore prices the
 * products once and then keeps working through the pending purchases, while Purchase starts a new
 * one; both lead to ProcessPurchase, which validates the receipt and runs `deliver`. A valid
 * purchase is completed with the store only after its save is confirmed, so until then it stays
 * pending and is looked at again. purchasing_ keeps the loop from starting on a receipt while the
 * player is buying, and delivered_receipts_ prevents a second grant within one run.
 */
#include <algorithm>

#include "base/log.h"
#include "base/scope_guard.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/pass_type.h"
#include "game/server/back_end_assistant.h"
#include "game/server/online.h"
#include "game/server/profile_assistant.h"
#include "platform/platform.h"
#include "platform/service/receipt.h"

namespace ember {
namespace {

using platform::ReceiptVerdict;
using platform::Store;
using platform::StorePurchase;

constexpr int kPricingAttempts = 3;
constexpr double kPricingRetrySeconds = 2;
constexpr double kPendingRetrySeconds = 15;
constexpr double kStorePatienceSeconds = 120;

Store& TheStore() {
    return *platform::Current().store;
}

std::vector<std::string> ProductIDsOfTables() {
    const ChartAssistant& charts = ChartAssistant::main();
    std::vector<std::string> ids;
    for (const ShopDesign& row : charts.shop) {
        // A shop row counts only if neither store id is "0", so a row meant for one store alone is
        // registered on neither platform.
        if (row.id_google != "0" && row.id_apple != "0")
            ids.push_back(Online::ProductID(row.id_google, row.id_apple));
    }
    for (const auto& [type, name] : EnumNames(PassType{})) {
        // A pass type without a row in the table is passed over.
        if (const PassListDesign* row = charts.pass_list.Find(type)) {
            ids.push_back(Online::ProductID(row->id_google, row->id_apple));
        }
    }
    return ids;
}

Task<ReceiptVerdict> Validate(std::string receipt) {
    const platform::PlatformKind kind = platform::Current().device.kind;
    // Without a known store there is nobody to ask. "Unanswered" makes ProcessPurchase defer the
    // purchase and leave it pending, where "rejected" would discard it.
    if (kind == platform::PlatformKind::other) co_return ReceiptVerdict::unanswered;

    const auto store =
        kind == platform::PlatformKind::android ? platform::StoreKind::Google : platform::StoreKind::Apple;
    const ServerResponse response = co_await BackEndAssistant::main().RequestQuietly(
        platform::calls::ValidateReceipt(store, receipt, "receiptDescription"));
    co_return platform::ReadReceiptVerdict(response);
}

}  // namespace

const std::string& Online::ProductID(const std::string& id_google, const std::string& id_apple) {
    return platform::Current().device.kind == platform::PlatformKind::android ? id_google : id_apple;
}

void Online::SetupIAP() {
    // std::exchange gives the old value, so only the first call starts the routine. The flag stays
    // set, and later calls do nothing.
    if (!std::exchange(store_started_, true)) Start(RunStore());
}

// The pointer leads into `products`, which InitializeStore replaces, so it must not be kept while
// the store is being set up. A product that is listed but not available counts as not found.
const Online::ProductInfo* Online::FindProduct(const std::string& product_id) const {
    const auto product = std::ranges::find(products, product_id, &ProductInfo::id);
    return product != products.end() && product->available() ? &*product : nullptr;
}

Routine Online::RunStore() {
    for (int attempt = 1;; ++attempt) {
        if (!co_await InitializeStore()) co_return;
        // Asks again until each product is available, at most three times with 2 seconds in
        // between. The third answer is accepted as it is, and FindProduct then hides what is still
        // unavailable.
        if (attempt == kPricingAttempts || std::ranges::all_of(products, &ProductInfo::available)) break;
        co_await Seconds(kPricingRetrySeconds);
    }
    iap_initialized_ = true;

    // What an earlier run, or an unanswered validation, left pending.
    co_await Until([this] { return ProfileAssistant::main().initialized && deliver; });
    while (true) {
        for (const StorePurchase& purchase : TheStore().Pending()) {
            // The flag is tested anew for each purchase, because the player can start buying while
            // an earlier one is being awaited.
            if (!purchasing_) co_await ProcessPurchase(purchase);
        }
        co_await Seconds(kPendingRetrySeconds);
    }
}

Task<bool> Online::InitializeStore() {
    const Future<std::optional<std::vector<ProductInfo>>> answer;
    // The callback holds its own copy of the future, through which the answer reaches the one
    // awaited below. No list at all means that the store cannot be used; RunStore then ends, and
    // Purchase keeps answering NotInitialized.
    TheStore().Initialize(ProductIDsOfTables(), [answer](auto priced) { answer.Set(std::move(priced)); });
    const auto priced = co_await answer;
    if (!priced) {
        LogWarning("The store cannot be set up: purchasing is unavailable");
        co_return false;
    }
    products = *priced;
    co_return true;
}

void Online::Purchase(std::string product_id, PurchaseCallback callback) {
    // An empty callback is replaced once here, so that the paths below can call it without a test.
    if (!callback) callback = [](PurchaseResult, const StorePurchase&) {};
    if (!iap_initialized_) return callback(PurchaseResult::NotInitialized, {});
    if (purchasing_) return callback(PurchaseResult::Failed, {});
    if (!FindProduct(product_id)) {
        LogWarning(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
        return callback(PurchaseResult::Failed, {});
    }
    // A player who has paid and seen nothing arrive must not pay again.
    for (const StorePurchase& pending : TheStore().Pending()) {
        // A receipt already delivered in this run does not block a new purchase: its product has
        // arrived, and only its save is still unconfirmed.
        if (pending.product_id == product_id && !delivered_receipts_.contains(pending.receipt)) {
            return callback(PurchaseResult::Deferred, pending);
        }
    }
    Start(RoutinePurchase(std::move(product_id), std::move(callback)));
}

Routine Online::RoutinePurchase(std::string product_id, PurchaseCallback callback) {
    // Stays Failed unless the store answers "cancelled" or "paid", so an answer that never comes
    // is reported as a failure too.
    PurchaseResult result = PurchaseResult::Failed;
    const Future<std::pair<Store::Outcome, StorePurchase>> answer;
    StorePurchase purchase;
    {
        // The flag is lowered at the end of this block, before the callback runs, so a page can
        // start another purchase from inside its callback.
        const auto busy = RaiseFlag(purchasing_);
        TheStore().Purchase(product_id, [answer](Store::Outcome outcome, StorePurchase bought) {
            answer.Set({outcome, std::move(bought)});
        });
        // A payment that comes later is found among the pending ones.
        Store::Outcome outcome = Store::Outcome::failed;
        // Waits at most 120 seconds. The store's callback owns a copy of the future, so an answer
        // that comes later still has a place to go.
        if (const auto answered = co_await WithTimeout(answer, kStorePatienceSeconds)) {
            std::tie(outcome, purchase) = *answered;
        }
        if (outcome == Store::Outcome::cancelled) result = PurchaseResult::Cancel;
        if (outcome == Store::Outcome::paid) result = co_await ProcessPurchase(purchase);
    }
    callback(result, purchase);
}

Task<Online::PurchaseResult> Online::ProcessPurchase(StorePurchase purchase) {
    switch (co_await Validate(purchase.receipt)) {
        case ReceiptVerdict::unanswered:
            LogWarning("ProcessPurchase: FAIL. receipt is null: '{}'", purchase.product_id);
            // The purchase is not completed, so it stays pending and RunStore validates it again
            // on a later pass, about every 15 seconds.
            co_return PurchaseResult::Deferred;
        case ReceiptVerdict::rejected:
            LogWarning("ProcessPurchase: FAIL. Unrecognized product: '{}'", purchase.product_id);
            // A rejected receipt is completed as well; otherwise the store would keep offering it
            // as pending on every pass.
            TheStore().Complete(purchase);
            co_return PurchaseResult::Failed;
        case ReceiptVerdict::already_redeemed:
            // The receipt was used before, so nothing is delivered again; the store only has to
            // forget the purchase.
            TheStore().Complete(purchase);
            co_return PurchaseResult::Success;
        case ReceiptVerdict::valid:
            break;
    }
    // Granted in this run, and the gateway is still trying to save it.
    if (delivered_receipts_.contains(purchase.receipt)) co_return PurchaseResult::Success;

    // Stays empty when there is no `deliver` or when it delivered nothing. The receipt is then not
    // noted as delivered, so the purchase can be tried again.
    std::optional<Future<bool>> saved;
    if (deliver) Guarded("purchase delivery", [&] { saved = deliver(purchase); });
    if (!saved) co_return PurchaseResult::Deferred;

    // Noted before the save is confirmed, because the player already has the product. If the
    // purchase comes up again while the save is under way, the test above stops a second delivery.
    delivered_receipts_.insert(purchase.receipt);
    // After a failed save the purchase stays pending, and a later validation finds it redeemed.
    saved->Then([purchase](bool confirmed) {
        if (confirmed) TheStore().Complete(purchase);
    });
    co_return PurchaseResult::Success;
}

}  // namespace ember
