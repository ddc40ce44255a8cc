/*
 * Draws one step of a challenge from its id. The cell takes the challenge type from the
 * surrounding ChallengeListPage and reads the state from the player's record at each update,
 * keeping no copy. A tap goes to that page, which claims the step and refreshes the list, so the
 * new state comes back through UpdateContent.
 */
#include "game/items/economy/reward_item_cell.h"
#include "game/shop/challenges/challenge_claims.h"
#include "game/shop/challenges/challenge_pages.h"

namespace ember {

// One step of a challenge: its reward, its goal, and whether it is under way, ready or paid.
class ChallengeCell final : public Cell<int> {
    void Initialize() override {
        // The handler asks for item() at the tap, so one subscription serves whichever step the
        // cell holds by then.
        subscriptions +=
            OnClick(btn_complete, [this] { Context<ChallengeListPage>().OnRewardClicked(item()); });
    }

    void UpdateContent(const int& id) override {
        const ChallengePassItem& record = RecordOf(Context<ChallengeListPage>().type());
        const ChallengePassDesign* step = nullptr;
        for (const ChallengePassDesign* design : record.designs()) {
            if (design->id == id) step = design;
        }
        // An id that the challenge's designs lack leaves the cell as it was last drawn.
        if (!step) return;
        img_icon->Show(RewardItem::Goods(ItemID{step->reward_id}, step->reward_count));
        txt_title->set_text(Phrase(Format("challenge/{0}/name", id)));

        const ChallengeState state = record.GetState(id);
        const bool complete = record.IsComplete(id);
        // Meeting the goal does not change the stored state; a step stays playing until it is
        // claimed. So playing with the goal unmet shows go_playing on the plain card, playing with
        // the goal met shows the button on the bright card, and rewarded shows the check on the
        // dim one.
        const bool ready = state == ChallengeState::playing && complete;
        go_playing->SetActive(state == ChallengeState::playing && !complete);
        btn_complete->SetVisible(ready);
        img_current->SetActive(ready);
        go_rewarded->SetActive(state == ChallengeState::rewarded);
        img_check->SetActive(state == ChallengeState::rewarded);
        card->SetSprite(ready                               ? "ui_card_bright"
                        : state == ChallengeState::rewarded ? "ui_card_dim"
                                                            : "ui_card");
    }

    Field<Image> card{this, ""};
    Field<RewardItemCell> img_icon{this, "reward"};
    Field<Text> txt_title{this, "txt_title"};
    Field<Button> btn_complete{this, "btn_complete"};
    Field<Object> go_playing{this, "go_playing"};
    Field<Object> go_rewarded{this, "go_rewarded"};
    Field<Object> img_check{this, "img_check"};
    Field<Object> img_current{this, "img_current"};
};

const ComponentClass<ChallengeCell> kChallengeCell;

}  // namespace ember
