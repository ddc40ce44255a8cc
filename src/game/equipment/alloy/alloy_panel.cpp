/*
 * Shows one chosen material with its mixing odds and price, and runs the mix on a tap. Show sets
 * the selection, its row and the starting number of tries; the selector then changes that number,
 * and RefreshPrice redraws the price from it. A tap passes the number to Mix, lists the outcome,
 * and calls Show again for the new holdings. The price also follows the user's refreshed signal
 * between Show and Hide.
 */
#include "game/equipment/alloy/alloy_panel.h"

#include <algorithm>

#include "base/numbers.h"
#include "game/core/audio_assistant.h"
#include "game/core/util/coin_converter.h"
#include "game/data/chart_assistant.h"
#include "game/equipment/alloy/alloy.h"
#include "game/equipment/goods_look.h"
#include "game/equipment/inventory/inventory_lists.h"
#include "game/items/economy/display_reward_page.h"
#include "game/items/economy/price_label.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<AlloyMaterial> kMaterialClass;
const ComponentClass<AlloyPanel> kClass;

// Multiplies in double and saturates, so a large number of tries cannot overflow the int that is
// displayed.
int Pieces(const MaxupItemDesign& row, int tries) {
    return Saturate<int>(static_cast<double>(row.need_count) * tries);
}

}  // namespace

void AlloyMaterial::Show(std::optional<ItemID> id, int count) {
    img_icon->SetVisible(id.has_value());
    img_block->SetActive(!id);
    ShowGoods(id.value_or(ItemID{}), *img_bg, *img_icon, *txt_grade);
    if (!id) txt_grade->set_text("1");
    ShowCount(count);
}

void AlloyMaterial::ShowCount(int count) {
    txt_count->set_text(count >= 0 ? Format("x{0}", count) : "");
}

void AlloyPanel::OnCreate() {
    subscriptions_ += OnClick(btn_synthesis, [this] { OnClickSynthesis(); });
    subscriptions_ += selector->on_value_changed.Subscribe([this](int tries) { OnSelectorChanged(tries); });
}

void AlloyPanel::Show(std::optional<ItemID> id) {
    // Assigning the new subscription replaces the one from an earlier Show, so repeated calls need
    // no Hide between them.
    on_refresh_ = CurrentUser::main().refreshed.Subscribe([this] { RefreshPrice(); });
    selected_id_ = id;
    design_ = id ? AlloyRow(*id) : nullptr;
    if (design_) {
        const double held = HeldAmount(*id);
        const int most = MostTries(*design_, held);
        // Too few pieces still show the price of one try, which the button then refuses.
        maxup_count_ = std::max(1, most);
        selector->Setup(most, 1);
        // Capped at what is held: with a need of 5, 23 pieces show x20 for 4 tries, while 3 pieces
        // show x3 although one try is priced.
        material->Show(id, std::min(Pieces(*design_, maxup_count_), Saturate<int>(held)));
        result->Show(ItemID{design_->reward_id}, -1);
        // A probability of 2500 is shown as 25.
        txt_success_rate->set_text(Phrase("UI/bag/alloytab/prob", design_->probability / 100.0));
        txt_need->set_text(Phrase("inventory/alloy/need", design_->need_count));
    } else {
        maxup_count_ = 0;
        selector->Setup(0, 1);
        // A material that is in the table but makes nothing still shows its own icon, while an id
        // outside the table shows the locked frame.
        material->Show(id && ChartAssistant::main().maxup_item.Contains(*id) ? id : std::nullopt, -1);
        result->Show(std::nullopt, -1);
        txt_success_rate->set_text(Phrase("UI/bag/alloytab/prob", 0));
        txt_need->set_text("");
    }
    RefreshPrice();
}

void AlloyPanel::Hide() {
    on_refresh_.Reset();
}

void AlloyPanel::OnSelectorChanged(int tries) {
    if (!design_ || !selected_id_ || tries < 1) return;
    const double held = HeldAmount(*selected_id_);
    // Without the pieces for one try, the count stays at the 1 that Show chose, whatever the
    // selector reports.
    if (MostTries(*design_, held) < 1) return;
    maxup_count_ = tries;
    material->ShowCount(std::min(Pieces(*design_, tries), Saturate<int>(held)));
    RefreshPrice();
}

void AlloyPanel::RefreshPrice() {
    const double price = design_ ? AlloyPrice(*design_, maxup_count_) : 0;
    const bool payable = maxup_count_ > 0 && HeldAmount(ItemID::weapon_upgrade) >= price;
    txt_price->set_text(maxup_count_ > 0 ? CoinConverter::Convert(price) : "-");
    txt_price->color = payable ? PriceLabel::kPayable : PriceLabel::kShort;
    // The button depends on the number of tries alone and stays live when the price is shown as
    // short, so that a tap reaches Mix, which tells the player what is lacking.
    btn_synthesis->set_interactable(maxup_count_ > 0);
}

void AlloyPanel::OnClickSynthesis() {
    if (!design_ || !selected_id_) return;
    // Copied before the mix, so that the reward lines and the final Show name the material that
    // was mixed even if the selection changes meanwhile.
    const ItemID mixed_material = *selected_id_;
    const ItemID made{design_->reward_id};
    const std::optional<AlloyResult> outcome =
        Mix(mixed_material, maxup_count_, btn_synthesis->object().WorldPosition().y);
    if (!outcome) return;
    PlaySound("alloy");
    Rewards lines;
    if (outcome->made > 0) lines.push_back(RewardItem::Goods(made, outcome->made));
    if (outcome->returned > 0) lines.push_back(RewardItem::Goods(mixed_material, outcome->returned));
    DisplayRewardPage::Show(lines);
    // The holdings have changed, so the limit of tries and the piece count are worked out again,
    // starting from the new most.
    Show(mixed_material);
}

}  // namespace ember
