/*
 * Shows a price or a plain text, and colours it again whenever the player's state is refreshed.
 */
#include "game/items/economy/price_label.h"

#include "game/items/row_lookup.h"
#include "game/server/current_user.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {
namespace {

const ComponentClass<PriceLabel> kClass;

}  // namespace

void PriceLabel::Show(ItemID item, double amount) {
    // Amounts from this limit up count as no price at all: a dash without an icon.
    if (amount >= kUnaffordable) return ShowText("-");
    price_ = {item, amount};
    color_.reset();
    img_goods->set_sprite(AtlasAssistant::GetIcon(NameOf(item)));
    img_goods->SetVisible(true);
    txt_price->set_text(ItemCounter::Count(item, amount));
    Recolor();
}

void PriceLabel::Show(ItemID item, double amount, Color color) {
    // The plain Show clears `color_`, so the caller's colour must be set after it.
    Show(item, amount);
    color_ = color;
    Recolor();
}

void PriceLabel::ShowText(const std::string& text) {
    price_.reset();
    color_.reset();
    img_goods->SetVisible(false);
    txt_price->set_text(text);
    Recolor();
}

void PriceLabel::OnEnable() {
    // Refreshes go unheard while the label is disabled, so it also recolours at once.
    on_refresh_ = CurrentUser::main().refreshed.Subscribe([this] { Recolor(); });
    Recolor();
}

void PriceLabel::Recolor() {
    if (color_) {
        txt_price->color = *color_;
    } else {
        txt_price->color = !price_ || price_->CanBePaid() ? kPayable : kShort;
    }
}

}  // namespace ember
