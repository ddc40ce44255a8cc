#pragma once

#include "game/gacha/widgets/gacha_buttons.h"
#include "game/gacha/widgets/gacha_level_bar.h"
#include "game/gacha/widgets/gacha_wallet.h"
#include "game/ui/widgets/tab_strip.h"

namespace ember {

// The summon page: a tab for each track, and one set of controls that shows the chosen track.
class GachaPage final : public Page {
public:
    // The page opens on that tab.
    void ShowTrack(GachaCategory tab) { menu->Choose(static_cast<int>(tab)); }

private:
    void Bind() override;
    void AfterBind() override { menu->Reopen(); }
    void OnEnable() override;

    const GachaTrack& track() const { return GachaTrack::All()[menu->current()]; }
    void Refresh();
    void RefreshFreeDraws();

    Field<TabStrip> menu{this, "menu"};
    Field<GachaWallet> wallet{this, "wallet"};
    Field<GachaLevelBar> level_bar{this, "level_bar"};
    Field<GachaButtons> draws{this, "draws"};
    Field<Button> btn_ads{this, "btn_ads"};
    Field<Text> txt_ads_count{this, "btn_ads/txt_label"};
    Field<Text> txt_ads_price{this, "btn_ads/txt_price"};
    Field<Object> ads_dot{this, "btn_ads/red_dot"};
    Field<Button> btn_rate_information{this, "btn_rate_information"};
    Field<Button> btn_exp_reward{this, "btn_exp_reward"};
    Field<Object> exp_reward_dot{this, "btn_exp_reward/red_dot"};
};

}  // namespace ember
