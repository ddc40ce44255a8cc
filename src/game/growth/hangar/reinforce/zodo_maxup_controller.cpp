/*
 * Draws the limit-break panel and passes its button's click to LimitBreak. Refresh builds the
 * panel anew from the user's data when it is shown, at each refreshed signal and when the language
 * changes, so the click itself only plays the clip.
 */
#include "game/growth/hangar/reinforce/zodo_maxup_controller.h"

#include "engine/animation/clip_player.h"
#include "game/growth/hangar/reinforce/reinforce_steps.h"
#include "game/items/zodo_items.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<ZodoMaxupController> kClass;

}  // namespace

void ZodoMaxupController::OnEnable() {
    disposer += OnClick(btn_maxup, [this] { OnClickLevelup(); });
    disposer += CurrentUser::main().refreshed.Subscribe([this] { Refresh(); });
    Refresh();
}

void ZodoMaxupController::Refresh() {
    CurrentUser& user = CurrentUser::main();
    const ZodoMaxupItem& maxup = user.zodo_maxup_item();
    const bool done = maxup.is_complete();
    complete->SetActive(done);
    txt_title->set_text(Phrase("ui/zodo/upgrade/maxup_title", maxup.level()));
    btn_maxup->SetVisible(!done);
    // With every limit broken there is no next row to describe or price, so the drawing ends
    // before design() is asked.
    if (done) {
        txt_descript->set_text(Phrase("ui/zodo/upgrade/complete_btn"));
        return;
    }
    const ZodoMaxUpDesign& row = maxup.design();
    txt_descript->set_text(
        Phrase("ui/zodo/upgrade/maxup_msg", user[row.unlock_stat_id].name(), row.unlock_stat_count));
    const Price cost = LimitBreakPrice();
    price->Show(cost.item, cost.amount);
    // Only the stat's condition can disable the button. A shortage of gems leaves it clickable,
    // and Spend then deals with the short price.
    btn_maxup->set_interactable(CanLimitBreak());
}

void ZodoMaxupController::OnClickLevelup() {
    // The stat rows redraw with the counters, under the new cap.
    if (LimitBreak()) clips->Play("bump");
}

}  // namespace ember
