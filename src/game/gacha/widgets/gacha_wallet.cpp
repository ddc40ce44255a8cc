/*
 * Writes the player's cash, tickets and goods for one track into three counters, once per call to
 * Show().
 */
#include "game/gacha/widgets/gacha_wallet.h"

#include "game/ui/widgets/item_counter.h"

namespace ember {
namespace {

const ComponentClass<GachaWallet> kClass;

// The counter object must have children named img_goods and txt_value.
void ShowHolding(const Object& counter, ItemID item) {
    counter.Find("img_goods")->Get<Image>()->set_sprite(AtlasAssistant::GetIcon(NameOf(item)));
    counter.Find("txt_value")->Get<Text>()->set_text(ItemCounter::Count(item));
}

}  // namespace

void GachaWallet::Show(const GachaTrack& track) {
    ShowHolding(*cash_counter, ItemID::cash);
    ShowHolding(*ticket_counter, track.ticket);
    ShowHolding(*goods_counter, track.item().goods_design().purchase_id);
}

}  // namespace ember
