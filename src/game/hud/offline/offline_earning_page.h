#pragma once

#include "game/items/economy/reward_item.h"
#include "game/ui/controls.h"

namespace ember {

class OfflineEarningPage;

// Turns the stored offline time into rewards. It outlives the page, and remembers the last payment.
class OfflineEarningController final : public Controller {
public:
    // Pays at once, twice over for a player without advertisements, and lists the payment on the page.
    void Setup(OfflineEarningPage& page);
    // Pays once more after an advertisement, and closes the page.
    void OnClickAds(OfflineEarningPage& page);
    // The lines of the last payment, each as often as it was paid.
    Rewards Paid() const;

private:
    // The kills that were paid.
    int Pay(Ticks duration);

    // The first opening of a run also pays the time since loading.
    bool calculate_login_to_opened = true;
    Rewards items;
    bool doubled_ = false;
};

// Tells how long the player was away and what that has earned.
class OfflineEarningPage final : public PageOf<OfflineEarningController> {
public:
    void Show(Ticks duration, int kills, const Rewards& items);

private:
    void PreBind() override { controller().Setup(*this); }
    void Bind() override;

    Field<Text> txt_last_stage{this, "txt_last_stage"};
    Field<Text> txt_kill_count{this, "txt_kill_count"};
    Field<Text> txt_offline_time{this, "txt_offline_time"};
    Field<ListView> scroll{this, "scroll"};
    Field<Button> btn_confirm{this, "btn_confirm"};
    Field<Text> txt_confirm{this, "txt_confirm"};
    Field<Button> btn_ads{this, "btn_ads"};
};

}  // namespace ember
