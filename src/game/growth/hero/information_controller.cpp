/*
 * Fills the tab with the player's name, levels and ranking, then the hero's numbers from
 * AbilityAssistant. Refresh writes every text anew. It runs when the tab is shown, at the user's
 * refreshed signal, when a change gains an account level, and when the language changes.
 */
#include "game/growth/hero/information_controller.h"

#include "game/core/util/coin_converter.h"
#include "game/items/ability_assistant.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<InformationController> kClass;

// The critical rate is held in hundredths of a percent: 2500 is shown as 25%.
constexpr double kPercentPerRate = 0.01;

}  // namespace

void InformationController::OnEnable() {
    CurrentUser& user = CurrentUser::main();
    disposer += user.refreshed.Subscribe([this] { Refresh(); });
    // Kills raise the account level, and they refresh nothing on their own.
    disposer += user.changed.Subscribe([this](const PlayerChange& change) {
        // Changes that gain no account level are ignored here, which spares the tab a full redraw
        // at each of them.
        if (CurrentUser::main().AccountLevelsGained(change) > 0) Refresh();
    });
    Refresh();
}

void InformationController::Refresh() {
    const CurrentUser& user = CurrentUser::main();
    const int rank = user.power_ranking().ranking;
    txt_nickname->set_text(user.name);
    txt_account_level->set_text(std::to_string(user.account_level()));
    txt_rir_level->set_text(std::to_string(user.total_rir_level()));
    // A ranking of zero or less means that there is no place to show, so a dash stands in for it.
    txt_power_ranking->set_text(rank > 0 ? Phrase("UI/Spec_up/info/rank", rank) : "-");
    txt_vs_ranking->set_text(Phrase("UI/Spec_up/info/rank_vs_dec"));

    const AbilityAssistant& ability = AbilityAssistant::main();
    txt_attack->set_text(CoinConverter::Convert(ability.GetDefaultAttack(user.total_rir_level())));
    txt_hp->set_text(CoinConverter::Convert(ability.max_hp));
    txt_attack_speed->set_text(CoinConverter::Convert(ability.parameter_attack_speed));
    txt_move_speed->set_text(CoinConverter::Convert(ability.parameter_move_speed));
    txt_critical_rate->set_text(CoinConverter::Convert(ability.CriticalRate() * kPercentPerRate) + "%");
    txt_critical_damage->set_text(CoinConverter::Convert(ability.default_critical_damage()));
}

}  // namespace ember
