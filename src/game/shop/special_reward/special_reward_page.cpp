/*
 * Pays a tapped saucer at once and then shows the payment, with an advertisement that can double
 * it. OpenSpecialReward rolls the row, grants the single amount and hands the same reward to the
 * page. The plain button therefore grants nothing more, while a watched advertisement grants the
 * amount a second time.
 */
#include "game/core/util/coin_converter.h"
#include "game/items/economy/display_reward_page.h"
#include "game/server/current_user.h"
#include "game/server/online.h"
#include "game/shop/entry.h"
#include "game/shop/special_reward/special_reward.h"
#include "game/ui/controls.h"

namespace ember {

// Shows what a tapped saucer has paid, and may offer to double it. Closing it in any way keeps the payment.
class SpecialRewardPage final : public Page {
public:
    // Set by OpenSpecialReward as the page opens; its amount already includes any jackpot.
    SpecialReward reward;

private:
    using AdFlag = SpecialReward::AdFlag;

    void PreBind() override {
        const RewardItem line = reward.Line();
        img_reward->set_sprite(AtlasAssistant::GetIcon(line.IconName()));
        txt_descript->set_text(Format("{0} {1}{2}", line.Name(),
                                      Phrase("UI/inven/box/popup/count", CoinConverter::Convert(line.count)),
                                      Phrase("ui/sp_reward/get_msg")));
        btn_ads->SetVisible(reward.offers_ads);
    }

    void Bind() override {
        disposer += OnClick(btn_reward, [this] { OnClickReward(); });
        disposer += OnClick(btn_ads, [this] { OnClickAds(); });
    }

    void OnClickReward() {
        // Keeps a second tap on a closing page from showing and logging the reward twice.
        if (!IsOpen()) return;
        Close();
        DisplayRewardPage::Show({reward.Line()});
        reward.LogClaim(AdFlag::plain);
    }

    void OnClickAds() {
        if (!IsOpen()) return;
        // The page may be gone when the advertisement ends, so the callback holds a Ref that it
        // tests, and its own copy of the reward.
        Online::main().ShowRewardAds(Online::AdsType::ufo, [page = Ref(this), paid = reward](bool watched) {
            // The page stays open, so the player can try again or take the plain reward.
            if (!watched) return;
            // Only the second half is granted here, but the total is shown: for 500, another 500
            // is paid and 1000 displayed.
            GrantAndSave({paid.Line()});
            if (page) page->Close();
            DisplayRewardPage::Show({paid.Line(2)});
            paid.LogClaim(CurrentUser::main().remove_ads() ? AdFlag::ads_removed : AdFlag::watched);
        });
    }

    Field<Image> img_reward{this, "img_reward"};
    Field<Text> txt_descript{this, "txt_descript"};
    Field<Button> btn_reward{this, "btn_reward"};
    Field<Button> btn_ads{this, "btn_ads"};
};

const ComponentClass<SpecialRewardPage> kSpecialRewardPage;

Ref<Page> OpenSpecialReward(const Row& drawn) {
    const SpecialReward reward = SpecialReward::Roll(drawn);
    // Granted before the page opens, so that the payment does not depend on how the page is
    // closed.
    GrantAndSave({reward.Line()});
    Online::FALog("sp_reward", {{ToText(reward.sp_reward_id), 1}});
    return OpenPage<SpecialRewardPage>(SafeAreaType::front_safe_area,
                                       [&](SpecialRewardPage& page) { page.reward = reward; });
}

}  // namespace ember
