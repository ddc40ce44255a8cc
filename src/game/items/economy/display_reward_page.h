#pragma once

#include <functional>

#include "game/items/economy/change.h"
#include "game/items/economy/reward_item.h"
#include "game/server/save.h"
#include "game/ui/controls.h"

namespace ember {

class RewardItemCell;

// The pop-up that tells the player what they have received. It only shows: grant first. While it is open, a
// further call leaves it as it is.
class DisplayRewardPage final : public Page {
public:
    static Ref<DisplayRewardPage> Show(Rewards lines);
    // For a purchase that waits in the mailbox, with a button that leads there.
    static Ref<DisplayRewardPage> ShowSentToMail(Rewards lines, std::function<void()> open_mailbox);
    static Ref<DisplayRewardPage> ShowPassPurchased();

    void Open() override;

private:
    struct Look {
        std::string title_key = "UI/mission/state_complete";
        std::string description_key;
        std::function<void()> open_mailbox;
    };

    static Ref<DisplayRewardPage> Present(Rewards lines, Look look);
    void Setup(const Rewards& lines, const Look& look);
    Routine Reveal();

    Field<Text> txt_title{this, "txt_title"};
    Field<Text> txt_descript{this, "txt_descript"};
    Field<Object> contents{this, "contents"};
    Field<Button> btn_mail{this, "btn_mail"};
    std::vector<Ref<RewardItemCell>> cells_;
};

// How a free claim pays: one change whose `apply` or `record` marks the claim taken, so that its claimed flag
// is resent with what it paid until confirmed; then the pop-up shows its goods. Nothing is shown, and the
// answer is false, when the change was refused.
bool ClaimRewards(Change change);

}  // namespace ember
