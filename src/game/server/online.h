#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/routine/future.h"
#include "engine/routine/routine.h"
#include "game/core/assistant.h"
#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/store.h"

namespace ember {

using platform::AnalyticsParameter;

// The game's side of three outside services: rewarded advertisements, the store, and analytics.
class Online : public IAssistant<Online> {
public:
    enum class AdsType { buff, ufo, other };

    enum class PurchaseResult {
        Success,
        Cancel,
        Failed,
        SignatureInvalid,
        NotInitialized,
        Deferred,  // Paid, but not validated yet. It will be delivered when the service answers.
    };
    using ProductInfo = platform::StoreProduct;
    using PurchaseCallback = std::function<void(PurchaseResult, const platform::StorePurchase&)>;
    // Puts a paid product into the live state in one change that marks its receipt as paid, and gives that
    // change's save; none when nothing was delivered (an unknown product).
    using Delivery = std::function<std::optional<Future<bool>>(const platform::StorePurchase&)>;

    void SetupADS();
    // Calls back once: true to grant the reward.
    void ShowRewardAds(AdsType type, std::function<void(bool)> onComplete);

    // Registers the products of the shop and pass tables.
    void SetupIAP();
    bool iap_initialized() const { return iap_initialized_; }
    // Null unless the store sells it.
    const ProductInfo* FindProduct(const std::string& product_id) const;
    // A row's store id on this platform.
    static const std::string& ProductID(const std::string& id_google, const std::string& id_apple);

    // Calls back once, only so that the page can react: on Success `deliver` has granted the product already.
    void Purchase(std::string product_id, PurchaseCallback callback);
    bool purchasing() const { return purchasing_; }

    // The shop sets this. It runs exactly once for each receipt, also for one that an earlier run paid for:
    // once what it delivered and the receipt are saved together, the store forgets the purchase.
    Delivery deliver;
    std::vector<ProductInfo> products;

    static void AFLog(const std::string& eventName, const std::string& parameter = {},
                      std::int64_t value = 0);
    static void AFLogIAP(const std::string& eventName, const std::string& price, const std::string& currency,
                         int shop_id, const std::string& receipt);
    static void FALog(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters = {});
    // A step of the start-up, reported to both services.
    static void LogMilestone(const std::string& eventName);
    static void BigQueryLog(const std::string& eventName, std::vector<AnalyticsParameter> parameters);
    static void SetUserID();

private:
    void OnAdEvent(platform::Ads::Event event);

    Routine RunStore();
    Task<bool> InitializeStore();
    Routine RoutinePurchase(std::string product_id, PurchaseCallback callback);
    Task<PurchaseResult> ProcessPurchase(platform::StorePurchase purchase);

    int retry_attempt_ = 0;
    std::function<void(bool)> on_ads_complete_;

    bool store_started_ = false;
    bool iap_initialized_ = false;
    bool purchasing_ = false;
    std::set<std::string> delivered_receipts_;
};

}  // namespace ember
