/*
 * Draws one contest of the list from its id and passes taps on the join button to the
 * ContestController reached through Context. UpdateContent looks the contest up again on every
 * call, so the cell keeps no contest data of its own.
 */
#include "engine/canvas/widgets.h"
#include "game/growth/contest/contest_draw.h"
#include "game/growth/contest/contest_lines.h"
#include "game/growth/contest/contest_tab.h"
#include "game/items/contest_item.h"
#include "game/items/economy/price_label.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"

namespace ember {

// One contest: its name, its three slots once it is open or the grade that opens it, and its price.
class ContestCell final : public Cell<int> {
    void Initialize() override {
        // The id is read at the tap, not when the handler is connected, so the same handler serves
        // whichever contest the cell holds by then.
        subscriptions += OnClick(btn_join, [this] { Context<ContestController>().OnJoinClicked(item()); });
    }

    void UpdateContent(const int& id) override {
        const ContestItem* contest = CurrentUser::main().contests.Find(id);
        if (!contest) return;
        const bool able = contest->contest_able();
        txt_title->set_text(Phrase(Format("game/{0}/name", id)));
        condition->SetActive(!able);
        txt_lock->set_text(
            Phrase("tire/game/lock_msg", Phrase(Format("tier/{0}/name", contest->design().condition_tier))));
        descript->SetActive(able);
        const std::vector<ContestAbilityText*> lines = descript->GetAllInChildren<ContestAbilityText>();
        // Lines and slots are paired by position, and the shorter list ends the loop, so neither
        // is read past its end.
        for (size_t slot = 0; slot < lines.size() && slot < contest->ability().size(); ++slot) {
            lines[slot]->Show(contest->ability()[slot]);
        }
        const Price price = ContestPrice(*contest);
        price_join->Show(price.item, price.amount);
    }

    Field<Text> txt_title{this, "txt_title"};
    Field<Object> condition{this, "condition"};
    Field<Text> txt_lock{this, "condition/txt_title"};
    Field<Object> descript{this, "descript"};
    Field<Button> btn_join{this, "btn_join"};
    Field<PriceLabel> price_join{this, "btn_join"};
};

const ComponentClass<ContestCell> kContestCell;

}  // namespace ember
