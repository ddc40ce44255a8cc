#pragma once

#include "engine/canvas/text.h"
#include "engine/routine/routine.h"
#include "game/items/economy/price_label.h"
#include "game/ui/page.h"

namespace ember {

class ContestItem;

// A contest's three abilities. Opening it fills the empty slots, or all three on a re-roll, and pays for
// that once; the slots are then revealed one by one.
class ContestResultPage final : public Page {
public:
    // Set before it opens. The contest stays when the page closes, for the next re-roll.
    int contest_id = 0;
    bool reset = false;

    void OnClickContest();
    // Whether this opening drew anything.
    bool drawn() const { return drawn_; }

private:
    void PreBind() override;
    void Bind() override;
    void OpenComplete() override;
    Routine Show();
    void Refresh();
    ContestItem* contest() const;

    Field<Text> txt_contest{this, "txt_contest"};
    Field<Object> lines{this, "lines"};
    Field<Button> btn_join{this, "btn_join"};
    Field<PriceLabel> price_join{this, "btn_join"};
    bool drawn_ = false;
};

// Opens the pop-up on that contest.
void OpenContestResult(int contest_id, bool reset);
// Closes `page`, waits until it has closed, and opens the pop-up again on the contest that it held, to
// re-roll. This goes on after the page is gone.
void ReopenForReroll(Page& page);

}  // namespace ember
