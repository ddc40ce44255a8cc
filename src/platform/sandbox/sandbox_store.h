#pragma once

#include <filesystem>

#include "platform/preferences.h"
#include "platform/prompts.h"
#include "platform/store.h"

namespace ember::platform {

// Stands in for a phone's store: it sells the products of a price list for no real money.
class SandboxStore final : public Store {
public:
    SandboxStore(const Prompts& prompts, std::filesystem::path price_list, std::filesystem::path pending_file)
        : prompts_(prompts), price_list_(std::move(price_list)), pending_(std::move(pending_file)) {}

    void Initialize(std::vector<std::string> product_ids,
                    std::function<void(std::optional<std::vector<StoreProduct>>)> done) override;
    void Purchase(const std::string& product_id, std::function<void(Outcome, StorePurchase)> done) override;
    std::vector<StorePurchase> Pending() const override;
    void Complete(const StorePurchase& purchase) override;

private:
    bool Record(const StorePurchase& purchase);

    const Prompts& prompts_;
    std::filesystem::path price_list_;
    std::vector<StoreProduct> products_;
    // Product ids by receipt.
    Preferences pending_;
};

}  // namespace ember::platform
