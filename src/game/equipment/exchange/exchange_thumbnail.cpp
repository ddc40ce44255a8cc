/*
 * Draws an item's icon on the frame of its grade, both looked up by name; if the grade has no
 * frame sprite, the plain one is used.
 */
#include "game/equipment/exchange/exchange_thumbnail.h"

#include "game/data/chart_assistant.h"
#include "game/equipment/entry.h"
#include "game/items/economy/reward_item.h"

namespace ember {
namespace {

const ComponentClass<ExchangeThumbnail> kClass;

constexpr int kLowestGrade = 1;

}  // namespace

void ExchangeThumbnail::OnCreate() {
    // Reads the id at the tap, so it tells of the item that Refresh showed last.
    if (btn_click) disposer += OnClick(btn_click, [this] { OpenItemPopUp(id); });
}

void ExchangeThumbnail::Refresh(ItemID shown) {
    id = shown;
    const GoodsDesign* goods = ChartAssistant::main().goods.Find(shown);
    const int grade = goods ? goods->ui_grade : kLowestGrade;
    const Sprite* frame = AtlasAssistant::GetIcon(Format("ui_cell_{0}", grade));
    bg->set_sprite(frame ? frame : AtlasAssistant::GetIcon("ui_cell_plain"));
    icon->SetVisible(goods != nullptr);
    if (goods) icon->set_sprite(AtlasAssistant::GetIcon(RewardItem::Goods(shown, 0).IconName()));
}

}  // namespace ember
