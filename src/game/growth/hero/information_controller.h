/*
 * Declares a tab that keeps no copy of its numbers: the fields are text widgets, and Refresh fills
 * them from the user and the abilities.
 */
#pragma once

#include "engine/canvas/text.h"
#include "game/core/localization_assistant.h"
#include "game/core/view.h"

namespace ember {

// The growth page's tab that says who the player is, and gives the hero's main numbers.
class InformationController final : public GameComponent, public ILocalized {
public:
    // Some of the texts are translated phrases, so a new language needs them written again.
    void RequiredLocalizationKeys() override { Refresh(); }

private:
    void OnEnable() override;
    // The subscriptions from OnEnable hold this object; dropping them here stops redraws while the
    // tab is hidden.
    void OnDisable() override { disposer.Clear(); }
    void Refresh();

    Field<Text> txt_nickname{this, "txt_nickname"};
    Field<Text> txt_account_level{this, "txt_account_level"};
    Field<Text> txt_rir_level{this, "txt_rir_level"};
    Field<Text> txt_power_ranking{this, "txt_power_ranking"};
    Field<Text> txt_vs_ranking{this, "txt_vs_ranking"};
    Field<Text> txt_attack{this, "txt_attack"};
    Field<Text> txt_hp{this, "txt_hp"};
    Field<Text> txt_attack_speed{this, "txt_attack_speed"};
    Field<Text> txt_move_speed{this, "txt_move_speed"};
    Field<Text> txt_critical_rate{this, "txt_critical_rate"};
    Field<Text> txt_critical_damage{this, "txt_critical_damage"};
};

}  // namespace ember
