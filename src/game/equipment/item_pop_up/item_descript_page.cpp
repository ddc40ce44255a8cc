/*
 * Opens as a pop-up for one item, fills itself once when bound, and passes box openings on to
 * OpenBoxes. Show hands over the item and whether opening is offered; Fill draws what all items
 * share, and FillBox then adds the box part.
 */
#include "game/equipment/item_pop_up/item_descript_page.h"

#include <algorithm>
#include <cmath>

#include "game/core/project.h"
#include "game/data/chart_assistant.h"
#include "game/equipment/boxes/box_opening.h"
#include "game/equipment/goods_look.h"
#include "game/server/current_user.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {
namespace {

const ComponentClass<ItemDescriptPage> kClass;

}  // namespace

Ref<ItemDescriptPage> ItemDescriptPage::Show(ItemID id, SafeAreaType layer, bool offer_opening) {
    return OpenPage<ItemDescriptPage>(
        layer,
        [id, offer_opening](ItemDescriptPage& page) {
            // Bind fills the page from these two values, so they have to be set before it runs.
            page.item_id = id;
            page.offer_opening_ = offer_opening;
        },
        {}, true);
}

void ItemDescriptPage::Bind() {
    disposer += OnClick(btn_open_one, [this] {
        Project::on_complete_tutorial.Raise();
        OpenBoxesOf(false);
    });
    disposer += OnClick(btn_open_all, [this] { OpenBoxesOf(true); });
    Fill();
}

// An item without a goods row is still drawn as itself, with grade 1 and nothing to open.
void ItemDescriptPage::Fill() {
    ShowGoods(item_id, *img_bg, *img_icon, *txt_grade);
    txt_name->set_text(GoodsName(item_id));
    txt_descript->set_text(GoodsDescription(item_id));
    txt_count->set_text(Phrase("UI/inven/box/popup/count", ItemCounter::Count(item_id)));
    // The caller must offer it, the item must be a box, and the chart must know it; otherwise the
    // buttons are hidden and FillBox is skipped.
    const bool box = offer_opening_ && ItemCounter::IsBox(static_cast<int>(item_id)) &&
                     ChartAssistant::main().goods.Contains(item_id);
    buttons->SetActive(box);
    if (box) FillBox();
}

void ItemDescriptPage::FillBox() {
    const double held = std::floor(CurrentUser::main()[item_id]);
    // Replaces the count that Fill wrote with the whole boxes only: 2.7 held reads as 2.
    txt_count->set_text(Phrase("UI/inven/box/popup/count", ToText(held)));
    const double opened = std::min<double>(held, kMostBoxesOpened);
    // Up to the limit the button promises all; above it, it names the limit, which is what one
    // opening takes.
    txt_all_count->set_text(opened == held ? Phrase("UI/inven/box/popup/open_all")
                                           : Phrase("boxopen/btn_n", ToText(opened)));
    btn_open_one->set_interactable(held >= 1);
    btn_open_all->set_interactable(held >= 1);
}

void ItemDescriptPage::OpenBoxesOf(bool all) {
    // Copied first, so that nothing is read from the page once it is closed.
    const ItemID box = item_id;
    Close();
    OpenBoxes({box}, all ? BoxOpenType::All : BoxOpenType::One);
}

}  // namespace ember
