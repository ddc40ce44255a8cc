/*
 * Draws one stat row and sells its next level. UpdateContent sets every widget in both directions,
 * on and off, because a reused row still carries what the stat before it left there. A purchase
 * goes through RaiseStat and only plays a clip here; the new numbers come with the refreshed
 * signal.
 */
#include "game/growth/hangar/reinforce/zodo_skill_cell.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "game/core/localization_assistant.h"
#include "game/growth/hangar/reinforce/reinforce_steps.h"
#include "game/items/zodo_items.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<ZodoSkillCell> kClass;

}  // namespace

void ZodoSkillCell::Initialize() {
    subscriptions += OnClick(btn_purchase->self, [this] { OnPurchase(); });
    // Every change of the coins or the cap may change this row, shown or not; the subscription ends with the
    // row.
    subscriptions += CurrentUser::main().refreshed.Subscribe([this] { Redraw(); });
    // This belongs to the row's lifetime, like the one above, so a row that is out of sight also
    // changes language.
    subscriptions += LocalizationAssistant::main().refresh.Subscribe([this] { Redraw(); });
}

void ZodoSkillCell::UpdateContent(const ZodoSkillID& id) {
    CurrentUser& user = CurrentUser::main();
    const ZodoSkillItem& stat = user[id];
    const ZodoMaxupItem& maxup = user.zodo_maxup_item();
    const int level = stat.level();
    const int last = stat.stat_design().max_level;
    const int cap = maxup.limit_level();

    txt_name->set_text(stat.name());
    const std::string icon = Format("reinforce_{0:00}", static_cast<int>(id));
    img_icon_on->SetSprite(icon);
    img_icon_off->SetSprite(icon);
    img_icon_on->SetVisible(level > 0);
    img_icon_off->SetVisible(level == 0);
    level_tag->SetActive(level > 0);
    txt_level->set_text(level > 0 ? Format("Lv{0}", level) : "");
    txt_ability->set_text(Format("<color=#FBDB00>{0}</color>   <color=#FFFFFF>{1}</color>",
                                 stat.GetAbilityName(), stat.GetAbilityText(stat.GetAbility(level))));

    const int next = std::min(level + 1, last);
    // From level 1 on, the gain is the difference between two levels: 30 now and 40 next shows 10.
    // At level 0 the whole value of level 1 counts as the gain. At the last level next equals
    // level, and the gain is zero.
    const double gain = level > 0 ? stat.GetAbility(next) - stat.GetAbility(level) : stat.GetAbility(next);
    btn_purchase->txt_descript->set_text(Format("+1 ({0})", stat.GetAbilityText(gain)));
    const Price price = StatPrice(id);
    btn_purchase->price->Show(price.item, price.amount);
    btn_purchase->self->set_interactable(CanRaiseStat(id));

    // Either ceiling covers the button. The last level is tested first below, so a finished stat
    // says that it is complete even when it also stands at the cap.
    const bool capped = level >= cap || level >= last;
    btn_cover->SetActive(capped);
    if (level >= last) {
        txt_cover->set_text(Phrase("UI/weapon/popup/stat/btn_lvup_complete"));
    } else if (capped) {
        // Names the limit-break that comes next: with 2 done it says 3, and it is held to the
        // highest there is.
        txt_cover->set_text(
            Phrase("ui/zodo/upgrade/lv_lock", std::min(maxup.level() + 1, ZodoMaxupItem::max_level())));
    }

    unlock->SetActive(!stat.unlock());
    if (!stat.unlock()) {
        txt_condition->set_text(Phrase(
            "ui/zodo/upgrade/lock", Phrase(Format("ui/zodo/{0}/parts_name", stat.stat_design().parts_id))));
    }
}

void ZodoSkillCell::OnPurchase() {
    if (RaiseStat(item())) clips->Play("bump");
}

}  // namespace ember
