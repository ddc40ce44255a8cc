/*
 * Fills the page that follows a grade-up from the state as it stands: the grade from the ladder,
 * the hero's figures from AbilityAssistant and the rewards from GradeRewards. The kind is all it
 * is told, so it has to be opened after the grade has been raised. One layout serves the three
 * ladders, with titles and figures swapped by kind.
 */
#include "game/equipment/mastery/proficiency_result_page.h"

#include <array>

#include "game/core/util/coin_converter.h"
#include "game/equipment/mastery/mastery_grade_up.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/reward_item_cell.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

const ComponentClass<ProficiencyResultPage> kClass;

// Indexed by the kind's value, so the order has to follow Mastery::Kind.
constexpr std::array kLadderNames{"equipment/mastery/weapon", "equipment/mastery/ring",
                                  "equipment/mastery/pendant"};

// Takes hundredths of a percent and keeps at most two decimals: 1250 reads as 12.5%.
std::string Percent(double hundredths) {
    return Format("{0:0.##}%", hundredths / 100);
}

}  // namespace

Ref<ProficiencyResultPage> ProficiencyResultPage::OpenFor(Mastery::Kind kind) {
    return OpenPage<ProficiencyResultPage>(SafeAreaType::front_safe_area,
                                           [kind](ProficiencyResultPage& page) { page.kind_ = kind; });
}

void ProficiencyResultPage::Setup() {
    const AbilityAssistant& ability = AbilityAssistant::main();
    const int level = CurrentUser::main().total_rir_level();
    const Mastery mastery = Mastery::Of(kind_);
    grade->set_sprite(AtlasAssistant::GetIcon(Format("Grade_{0}", GradeName(mastery.grade))));
    txt_grade->set_text(Phrase("mastery/reached", Phrase(kLadderNames[static_cast<size_t>(kind_)]),
                               GradeName(mastery.grade)));

    // The weapon ladder fills four figures and the others two, so the last two groups are hidden
    // for rings and pendants.
    const bool weapon = kind_ == Mastery::Kind::weapon;
    go_super_critical_damage->SetActive(weapon);
    go_knockback_dodge->SetActive(weapon);
    switch (kind_) {
        case Mastery::Kind::weapon:
            attack_title->set_text(Phrase("UI/wp_grade/param_01"));
            attack->set_text(CoinConverter::Convert(ability.GetDefaultAttack(level)));
            critical_damage_title->set_text(Phrase("UI/wp_grade/param_02"));
            critical_damage->set_text(CoinConverter::Convert(ability.default_critical_damage()));
            super_critical_damage->set_text(CoinConverter::Convert(ability.default_super_critical_damage()));
            knockback_dodge->set_text(Percent(ability.knockback_dodge_rate));
            break;
        // Here the attack control carries a rate in percent and the critical damage control the
        // hero's HP.
        case Mastery::Kind::ring:
            attack_title->set_text(Phrase("UI/ring_grade/stat01"));
            attack->set_text(Percent(ability.parameter_ultra_critical_rate));
            critical_damage_title->set_text(Phrase("UI/ring_grade/stat02"));
            critical_damage->set_text(CoinConverter::Convert(ability.GetDefaultHP(level)));
            break;
        // Unlike the ring's rate, the pendant's first figure is an amount, so it goes through
        // CoinConverter.
        case Mastery::Kind::pendant:
            attack_title->set_text(Phrase("UI/neck_grade/stat01"));
            attack->set_text(CoinConverter::Convert(ability.default_ultra_critical_damage()));
            critical_damage_title->set_text(Phrase("UI/ring_grade/stat02"));
            critical_damage->set_text(CoinConverter::Convert(ability.GetDefaultHP(level)));
            break;
    }
    // GradeUp has already granted these; asking again only lists them.
    const Rewards rewards = GradeRewards(mastery.grade);
    reward_contents->SetActive(!rewards.empty());
    for (const Ref<RewardItemCell>& cell : RewardItemCell::Fill(*reward_contents, rewards)) cell->Pop();
}

}  // namespace ember
