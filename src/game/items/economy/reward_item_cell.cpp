/*
 * Shows reward lines as cells: Fill matches the cells under a parent to a list of lines, and each
 * cell shown draws its line through UpdateContent.
 */
#include "game/items/economy/reward_item_cell.h"

#include "engine/scene/templates.h"
#include "game/core/content_animator.h"

namespace ember {
namespace {

const ComponentClass<RewardItemCell> kClass;

}  // namespace

std::vector<Ref<RewardItemCell>> RewardItemCell::Fill(Object& parent, const Rewards& lines) {
    std::vector<RewardItemCell*> cells = parent.GetAllInChildren<RewardItemCell>(true);
    // Cells are added but not removed here, so a later, shorter list hides the surplus: 5 cells
    // and 3 lines hide the last 2.
    while (cells.size() < lines.size()) {
        cells.push_back(Templates::main().Instantiate("RewardItemCell", parent).Get<RewardItemCell>());
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        i < lines.size() ? cells[i]->Show(lines[i], static_cast<int>(i)) : cells[i]->SetVisible(false);
    }
    // By now there are at least as many cells as lines, so this range cannot run past the end.
    return {cells.begin(), cells.begin() + std::ssize(lines)};
}

void RewardItemCell::Pop() {
    object().opacity = 1;
    object().Get<ContentAnimator>()->Play("pop");
}

void RewardItemCell::UpdateContent(const RewardItem& line) {
    const int grade = line.Grade();
    const Sprite* graded = AtlasAssistant::GetIcon(Format("ui_cell_{0}", grade));
    // A grade without a frame of its own gets the plain one.
    frame->set_sprite(graded ? graded : AtlasAssistant::GetIcon("ui_cell_plain"));
    img_icon->set_sprite(AtlasAssistant::GetIcon(line.IconName()));
    txt_count->set_text(line.CountText());
    grade_badge->SetActive(grade > 0 && line.type != RewardType::costume);
    txt_grade->set_text(ToText(grade));
}

}  // namespace ember
