#pragma once

#include <vector>

#include "game/data/ids/quest_id.h"
#include "game/ui/controls.h"
#include "game/ui/widgets/tab_strip.h"

namespace ember {

class QuestItem;

// Lists the daily quests and the achievements, what can be collected first.
class QuestPage final : public Page {
public:
    enum class Category { daily_quest, achievement };

    // For the cells: `y` is the cell's height on the canvas.
    void OnRewardClicked(QuestID id, double y);
    void OnExtraRewardClicked(QuestID id, double y);

    void Open() override;

    // The tab's quests in the order listed: what can be collected first, each part by the quests' order.
    static std::vector<const QuestItem*> Listed(Category category);

    // The tab that the page opens on.
    Category catetory = Category::daily_quest;

private:
    void Bind() override;
    void AfterBind() override;
    void SetupScroll();
    void ShowRedDots();
    Routine RefreshRedDots();

    Field<TabStrip> menu{this, "menu"};
    Field<Object> dot_quest{this, "dot_quest"};
    Field<Object> dot_achievement{this, "dot_achievement"};
    Field<ListView> scroll{this, "scroll"};
};

}  // namespace ember
