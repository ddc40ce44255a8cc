#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ember::platform {

// A decimal amount of money, held in hundredths so that it never passes through a double.
struct Price {
    std::int64_t hundredths = 0;

    // "5" or "4.99".
    std::string Text() const;
    double ToDouble() const { return static_cast<double>(hundredths) / 100; }
    auto operator<=>(const Price&) const = default;
};

struct StoreProduct {
    std::string id;
    Price price;
    std::string currency_code;

    bool available() const { return price.hundredths > 0; }
};

// A product that has been paid for. It stays pending, across restarts, until it is completed.
struct StorePurchase {
    std::string product_id;
    std::string receipt;

    bool operator==(const StorePurchase&) const = default;
};

// The platform's store of consumable products. Answers arrive on the main thread.
class Store {
public:
    enum class Outcome { paid, cancelled, failed };

    virtual ~Store() = default;

    // Answers with one product per id, unpriced where the store does not sell it, or with none
    // when the store cannot be used.
    virtual void Initialize(std::vector<std::string> product_ids,
                            std::function<void(std::optional<std::vector<StoreProduct>>)> done) = 0;

    // After `paid`, the purchase is among the pending ones.
    virtual void Purchase(const std::string& product_id,
                          std::function<void(Outcome, StorePurchase)> done) = 0;

    virtual std::vector<StorePurchase> Pending() const = 0;
    virtual void Complete(const StorePurchase& purchase) = 0;
};

}  // namespace ember::platform
