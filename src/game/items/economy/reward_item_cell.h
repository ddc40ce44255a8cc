#pragma once

#include "game/items/economy/reward_item.h"
#include "game/ui/controls.h"

namespace ember {

// The icon of a reward line, in its grade's frame and with its count. Use it as a list's
// cell="RewardItemCell", or include it and call Show.
class RewardItemCell final : public Cell<RewardItem> {
public:
    // Makes the cells below `parent` show these lines, adding cells as needed and hiding the rest.
    static std::vector<Ref<RewardItemCell>> Fill(Object& parent, const Rewards& lines);

    // Springs into view.
    void Pop();

    Field<Text> txt_count{this, "txt_count"};

private:
    void UpdateContent(const RewardItem& line) override;

    Field<Image> frame{this, ""};
    Field<Image> img_icon{this, "img_icon"};
    Field<Object> grade_badge{this, "grade_badge"};
    Field<Text> txt_grade{this, "txt_grade"};
};

}  // namespace ember
