/*
 * Draws the badge over the hero. New places and powers arrive through power_ranked; on enabling
 * and on a change of language the badge reads the present values itself, so that it need not wait
 * for the next signal. Both ways end in Refresh.
 */
#include "game/core/util/coin_converter.h"
#include "game/items/ability_assistant.h"
#include "game/items/tier_items.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

// The badge over the hero: tier, place in the power ranking and combat power.
class PowerRankingIndicator final : public IContent, public ILocalized {
    void OnEnable() override {
        on_ranked_ = AbilityAssistant::main().power_ranked.Subscribe(
            [this](int ranking, int power) { Refresh(ranking, power); });
        RequiredLocalizationKeys();
    }

    // This class is not a HudWidget, so it has to drop its subscription itself.
    void OnDisable() override { on_ranked_.Reset(); }

    void RequiredLocalizationKeys() override {
        Refresh(CurrentUser::main().power_ranking().ranking, AbilityAssistant::main().RankingPower());
    }

    void Refresh(int ranking, int power) {
        // During a ranking reset the message takes the place of the rank, and both crown and power
        // are hidden.
        const bool resetting = BackEndAssistant::main().reset_ranking_time;
        img_crown->SetActive(!resetting && ranking == 1);
        // A ranking of 0 or less counts as no place and hides the text, unless the reset message
        // needs it.
        txt_ranking->SetVisible(resetting || ranking > 0);
        txt_ranking->set_text(resetting ? Phrase("UI/rank/reset_msg")
                                        : "[" + Phrase("play/char_info/rank", ranking) + "]");
        img_power->SetVisible(!resetting);
        txt_power->set_text(resetting ? "" : Phrase("play/char_info/power", CoinConverter::Convert(power)));
        // The signal carries no tier, so it is read here at each refresh.
        const int grade = CurrentUser::main().tier().grade();
        img_tier->set_sprite(AtlasAssistant::GetIcon(Format("tier_grade_{0}", grade)));
    }

    Field<Object> img_crown{this, "img_crown"};
    Field<Image> img_tier{this, "img_tier"};
    Field<Text> txt_ranking{this, "txt_ranking"};
    Field<Text> txt_power{this, "txt_power"};
    Field<Image> img_power{this, "img_power"};
    Subscription on_ranked_;
};

const ComponentClass<PowerRankingIndicator> kClass;

}  // namespace
}  // namespace ember
