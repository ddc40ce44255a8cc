#pragma once

#include <cstdint>
#include <string>

#include "base/signal.h"
#include "engine/scene/object.h"

namespace ember {

enum class BuffID : int32_t;
enum class ItemID : int32_t;
struct StageProbabilityDesign;

// Shows how much of an item the player has: <text class="ItemCounter" item="cash"/>. With icon="btn_icon" the
// button of that name beside it, found in its parent, opens the item's pop-up. It also holds the events
// through which features tell the screen that something has changed; a session's tear-down leaves them alone.
class ItemCounter final : public Component {
public:
    // Any amount on screen may have changed.
    static inline Signal<> refresh;
    // An item's amount changed by that much.
    static inline Signal<ItemID, double> refresh_inventory;
    // Account experience was gained.
    static inline Signal<double> refresh_exp;
    // A drop was credited.
    static inline Signal<const StageProbabilityDesign&> get_item;
    // Raises `get_item` for so much of a goods item. The notice counts in an int; the caller keeps the
    // double.
    static void AnnounceGoods(ItemID item, double amount);
    // Open fold-outs close, unless the pressed object (which may be none) is their own.
    static inline Signal<Object*> onfold;
    static inline Signal<> refresh_skill_time;
    static inline Signal<BuffID> refresh_buff_indicator;
    static inline Signal<> refresh_auto_ufo;
    static inline Signal<> refresh_zodo_indicator;
    static inline Signal<> refresh_zodo_skill_up;
    static inline Signal<> refresh_admin_mail_box;
    // Something that a menu marks with a red dot may have come or gone.
    static inline Signal<> refresh_red_dot;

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
    void OnDisable() override { on_refresh_.Reset(); }

    std::string icon_;
    Subscription on_refresh_;
    Subscription on_icon_;
};

}  // namespace ember
