#pragma once

#include <cstdint>
#include <string>

#include "base/signal.h"
#include "engine/scene/object.h"

namespace ember {

enum class ItemID : int32_t;

// Shows how much of an item the player has: <text class="ItemCounter" item="cash"/>. With icon="btn_icon" the
// button of that name beside it, found in its parent, opens the item's pop-up. It listens to the player for
// its item.
class ItemCounter final : public Component {
public:
    // The player's amount, or a given one, as text.
    static std::string Count(ItemID id);
    static std::string Count(ItemID id, double count);
    // Whether the item is shown with letter units.
    static bool Condition(ItemID id);
    static bool IsMaxup(int id) { return id >= 301 && id <= 310; }
    static bool IsBox(int id) { return id >= 10101 && id <= 10810; }
    static bool IsAccessory(int id) { return id >= 3001001 && id <= 4010005; }

    void Refresh();

    ItemID item_id{};

private:
    void OnLoad(const TemplateNode& node) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { on_refresh_.Clear(); }

    std::string icon_;
    Subscriptions on_refresh_;
    Subscription on_icon_;
};

}  // namespace ember
