/*
 * Shows the grade just reached with its badge and clip, and the hero's attack and HP. Bind reads
 * them from the user's present state and is handed nothing, so the grade must be raised before the
 * page opens.
 */
#include "game/growth/tier/tier_result_page.h"

#include "game/core/util/coin_converter.h"
#include "game/items/ability_assistant.h"
#include "game/items/tier_items.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<TierGradeEffect> kEffect;
const ComponentClass<TierResultPage> kClass;

}  // namespace

void TierGradeEffect::Show(int grade) {
    img_badge->SetSprite(Format("tier_grade_{0}", grade));
    animator->Stop();
    // The clip's number is padded to two digits and the badge's is not: grade 3 plays "tier_03"
    // with the sprite "tier_grade_3".
    animator->Play(Format("tier_{0:00}", grade));
}

void TierResultPage::Bind() {
    const CurrentUser& user = CurrentUser::main();
    const int reached = user.tier().grade();
    grade->Show(reached);
    txt_grade->set_text(Phrase(Format("tier/{0}/name", reached)));
    const AbilityAssistant& ability = AbilityAssistant::main();
    attack->set_text(CoinConverter::Convert(ability.GetDefaultAttack(user.total_rir_level())));
    hp->set_text(CoinConverter::Convert(ability.GetDefaultHP(user.total_rir_level())));
}

}  // namespace ember
