/*
 * Keeps the tier tab in step with the user's data while it is enabled. Refresh redraws the grade,
 * its conditions and the ability list; it runs on enabling, on the user's refreshed event, when
 * localized text is called for and when the grade list closes.
 */
#include "game/growth/tier/tierup_tab.h"

#include <algorithm>

#include "game/growth/tier/tier_texts.h"
#include "game/growth/tier/tier_upgrade_page.h"
#include "game/items/tier_items.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"
#include "game/ui/ui_assistant.h"

namespace ember {
namespace {

const ComponentClass<TierupController> kClass;

std::vector<int> AbilityIds() {
    std::vector<int> ids;
    for (const TierupAbilityItem& ability : CurrentUser::main().tier_ability) ids.push_back(ability.id);
    // Sorted so that the cells keep one order by id, whatever order the inventory gives.
    std::ranges::sort(ids);
    return ids;
}

}  // namespace

void TierupController::OnEnable() {
    disposer += OnClick(btn_tierup, [this] { OnTierup(); });
    disposer += CurrentUser::main().refreshed.Subscribe([this] { Refresh(); });
    Refresh();
    // The jump belongs to enabling alone; in Refresh it would send the list back to the top at
    // each update.
    scroll->JumpTo(0, 0);
}

void TierupController::Refresh() {
    const TierupItem& tier = CurrentUser::main().tier();
    img_tier->SetSprite(Format("tier_grade_{0}", tier.grade()));
    txt_grade->set_text(Phrase(Format("tier/{0}/name", tier.grade())));
    const TierupDesign& next = tier.design();
    ShowTierConditions(next, *txt_condition_stage_title, *txt_condition_stage, *txt_condition_level);
    // The conditions are the grade list's to check.
    if (tier.complete()) {
        price_tierup->ShowText(Phrase("UI/count/max"));
    } else {
        price_tierup->ShowText(Phrase("tier/up/btn", TierConditionWorld(next)));
    }
    btn_tierup->set_interactable(!tier.complete());
    scroll->SetItems(AbilityIds());
}

void TierupController::OnTierup() {
    // The tab may be gone by the time the grade list closes, so the callback holds a Ref and tests
    // it before the call.
    Ref<TierupController> self(this);
    OpenPage<TierUpgradePage>(SafeAreaType::front_safe_area, {}, [self] {
        if (self) self->Refresh();
    });
}

}  // namespace ember
