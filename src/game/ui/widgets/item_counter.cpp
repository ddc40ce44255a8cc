/*
 * Turns item amounts into text, some with letter units, and keeps a label current with the
 * player's amount. Loading reads the item and the icon's name, creation wires the icon's button,
 * and each enabling subscribes to the player and refreshes.
 */
#include "game/ui/widgets/item_counter.h"

#include "base/numbers.h"
#include "game/core/util/coin_converter.h"
#include "game/equipment/entry.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<ItemCounter> kClass;

}  // namespace

std::string ItemCounter::Count(ItemID id) {
    const double amount = CurrentUser::main()[id];
    return Condition(id) ? CoinConverter::Convert(amount) : ToText(amount);
}

std::string ItemCounter::Count(ItemID id, double count) {
    // A currency without units shows what is asked or given to the last fraction, as the held amount does.
    return Condition(id) ? CoinConverter::Convert(count) : ToText(count);
}

bool ItemCounter::Condition(ItemID id) {
    using enum ItemID;
    constexpr ItemID kWithUnits[] = {
        game_money, weapon_upgrade, special_dungeon_01, special_dungeon_02, core, medal, feather, cube};
    return std::ranges::count(kWithUnits, id) > 0;
}

void ItemCounter::Refresh() {
    // An object without a text is left alone, and until there is a player the label shows 0.
    if (Text* label = object().Get<Text>()) label->set_text(CurrentUser::Exists() ? Count(item_id) : "0");
}

void ItemCounter::OnLoad(const TemplateNode& node) {
    const auto item = EnumFromName<ItemID>(node.Require("item"));
    if (!item) node.Fail("names no item");
    item_id = *item;
    icon_ = node.Text("icon");
}

void ItemCounter::OnCreate() {
    if (icon_.empty()) return;
    const Object* parent = object().parent();
    Object* found = parent ? parent->Find(icon_) : nullptr;
    Button* button = found ? found->Get<Button>() : nullptr;
    // An icon that was named but has no button is an error; only an empty name means no button is
    // wanted.
    if (!button) throw std::logic_error(object().Path() + " has no icon button " + icon_);
    on_icon_ = button->clicked.Subscribe([this] { OpenItemPopUp(item_id); });
}

void ItemCounter::OnEnable() {
    on_refresh_ += CurrentUser::OnChange([this](const PlayerChange& change) {
        // Changes to other items or tables leave this label untouched.
        if (change.Is(PlayerTable::user_inventory, item_id)) Refresh();
    });
    on_refresh_ += CurrentUser::OnRefresh([this] { Refresh(); });
    // Catches up with changes made while disabled, when the subscriptions were cleared.
    Refresh();
}

}  // namespace ember
