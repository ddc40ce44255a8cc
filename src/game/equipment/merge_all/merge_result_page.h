#pragma once

#include "game/equipment/merge_all/merge_all.h"
#include "game/items/economy/reward_item_cell.h"
#include "game/ui/controls.h"

namespace ember {

// What merge-all made of what: a line for each piece made, with the copies it took of each piece before the
// arrow and the copies made after it. Everything is granted and saved before the page opens, so it only
// shows.
class MergeResultPage final : public Page {
public:
    // The page keeps its own copy of the results, which the next merge may replace while this one shows.
    static Ref<MergeResultPage> Show(std::vector<MergeResult> results);

    const std::vector<MergeResult>& results() const { return results_; }

private:
    void PreBind() override;
    void OpenComplete() override;
    Routine Reveal();

    Field<ListView> scroll{this, "scroll"};
    std::vector<MergeResult> results_;
};

// One line of that page.
class MergeLineCell final : public Cell<MergeResult> {
    void UpdateContent(const MergeResult& result) override;

    Field<Object> from{this, "from"};
    Field<RewardItemCell> into{this, "into"};
};

}  // namespace ember
