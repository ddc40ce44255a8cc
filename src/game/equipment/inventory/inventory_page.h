#pragma once

#include <optional>

#include "engine/canvas/widgets.h"
#include "game/data/ids/item_id.h"
#include "game/server/player_change.h"
#include "game/ui/page.h"
#include "game/ui/widgets/tab_strip.h"

namespace ember {

class AlloyPanel;

// The main tab of what the player holds: every item, the boxes with a button that opens them all, and the
// limit-break materials beside the alloy that mixes them. One grid serves the three tabs, moved into the
// chosen one's area. The page reopens on the tab that it showed last.
class InventoryPage final : public Page {
public:
    enum class Category { all = 0, box = 1, maxup = 2 };

    static constexpr double kRefreshPauseSeconds = 3;

    // A box or any other item opens its pop-up; on the materials tab the material is chosen for the alloy.
    void OnCellClicked(ItemID id);
    std::optional<ItemID> selected() const { return selected_; }
    Category category() const { return static_cast<Category>(menu->current()); }
    void ShowBoxes() { menu->Choose(static_cast<int>(Category::box)); }

private:
    void Bind() override;
    void AfterBind() override { menu->Reopen(); }
    void Unbind() override;

    void ShowCategory();
    void RefreshScroll();
    void RefreshBoxTab();
    void OnClickRefresh();
    void OnPlayerChanged(const PlayerChange& change);
    void OnPlayerRefreshed();

    Field<TabStrip> menu{this, "tabs"};
    Field<ListView> scroll{this, "scroll"};
    Field<Object> all_parent{this, "view_all/scroll_parent"};
    Field<Object> box_parent{this, "view_box/scroll_parent"};
    Field<Object> maxup_parent{this, "view_maxup/scroll_parent"};
    Field<Text> txt_retention{this, "txt_retention"};
    Field<Button> btn_all_open{this, "btn_all_open"};
    Field<Button> btn_refresh{this, "btn_refresh"};
    Field<AlloyPanel> alloy{this, "alloy"};
    std::optional<ItemID> selected_;
    RoutineHandle refresh_pause_;
    // Boxes have been opened since the last redraw, which then also pauses the refresh button.
    bool boxes_opened_ = false;
};

}  // namespace ember
