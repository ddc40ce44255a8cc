#pragma once

#include "game/gacha/result/gacha_reward_item_cell.h"
#include "game/gacha/widgets/gacha_buttons.h"
#include "game/gacha/widgets/gacha_level_bar.h"
#include "game/gacha/widgets/gacha_wallet.h"

namespace ember {

// The show of a summon: the portal turns while the service draws, the prizes come out one by one, and then
// the same draw is offered again. It hides the whole screen, and keeps the amounts and the level from before
// the draw until the controller says that the draw is complete.
class GachaRewardPage final : public Page {
public:
    // It starts afresh, also when it is still open or closing.
    static Ref<GachaRewardPage> OpenFor(const GachaRequest& request);

    // Ends when the last cell has turned up.
    Routine Show(std::vector<GachaPrize> prizes);
    void Unbind() override;

private:
    void Bind() override;
    void Redraw(const GachaRequest& request);
    void OnCompleted(int level_before);
    void RefreshAmounts();
    void ShowButtons();

    Field<GachaWallet> wallet{this, "wallet"};
    Field<GachaLevelBar> level_bar{this, "level_bar"};
    Field<ClipPlayer> stage{this, "stage"};
    Field<Object> portal_sparks{this, "portal_sparks"};
    Field<Image> img_emblem{this, "img_emblem"};
    Field<Object> contents{this, "contents"};
    Field<ClipPlayer> quake{this, "quake"};
    Field<Object> choices{this, "choices"};
    Field<GachaButtons> draws{this, "draws"};
    Field<Object> extra_ads{this, "extra_ads"};
    Field<Button> btn_ads{this, "btn_ads"};
    Field<Text> txt_ads_count{this, "btn_ads/txt_label"};
    Field<Text> txt_ads_price{this, "btn_ads/txt_price"};
    GachaRequest request_;
    std::vector<Lease<GachaRewardItemCell>> cells_;
};

}  // namespace ember
