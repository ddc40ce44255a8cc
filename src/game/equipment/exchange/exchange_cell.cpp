/*
 * Fills one list entry from a prize row: thumbnail and name come from the item id, and the weight
 * is divided by 100, so 250 becomes 2.5 percent.
 */
#include "game/equipment/exchange/exchange_cell.h"

#include "game/items/economy/reward_item.h"

namespace ember {
namespace {

const ComponentClass<ExchangeCell> kClass;

// The weights are hundredths of a percent.
constexpr double kWeightsPerPercent = 100;

}  // namespace

void ExchangeCell::UpdateContent(const ExchangeListDesign& prize) {
    thumbnail->Refresh(prize.goods_id);
    txt_title->set_text(RewardItem::Goods(prize.goods_id, 0).Name());
    txt_probability->set_text(
        Phrase("UI/exchange/count", prize.goods_count, prize.probability / kWeightsPerPercent));
}

}  // namespace ember
