/*
 * Runs the inventory tabs around one grid. Choosing a tab goes through ShowCategory, which moves
 * the grid, resets the selection and refills the list; player changes only refill it. Cells report
 * taps to OnCellClicked and read selected() while they draw, so the selection has to be set before
 * the grid is redrawn.
 */
#include "game/equipment/inventory/inventory_page.h"

#include <utility>

#include "game/core/project.h"
#include "game/equipment/alloy/alloy_panel.h"
#include "game/equipment/boxes/box_opening.h"
#include "game/equipment/inventory/inventory_cell.h"
#include "game/equipment/inventory/inventory_lists.h"
#include "game/equipment/item_pop_up/item_descript_page.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {
namespace {

const ComponentClass<InventoryPage> kClass;

// The widths are shared among the columns.
constexpr int kColumns = 6;
constexpr double kCellHeight = 168;
constexpr int kMaterialColumns = 3;
constexpr double kMaterialCellHeight = 156;

}  // namespace

void InventoryPage::Bind() {
    // Subscribed here so that it is in place when AfterBind reopens the strip on its last tab.
    disposer += menu->chosen.Subscribe([this](int) { ShowCategory(); });
    disposer += OnClick(btn_refresh, [this] { OnClickRefresh(); });
    // The list of boxes is gathered at the tap, not when the page is bound.
    disposer += OnClick(btn_all_open, [] { OpenBoxes(BoxesToOpenAll(), BoxOpenType::All); });
    // What the player gains or spends while the page is open: a drop, a mix, boxes opened.
    CurrentUser& user = CurrentUser::main();
    disposer += user.changed.Subscribe([this](const PlayerChange& change) { OnPlayerChanged(change); });
    disposer += user.refreshed.Subscribe([this] { OnPlayerRefreshed(); });
}

void InventoryPage::Unbind() {
    Page::Unbind();
    alloy->Hide();
}

void InventoryPage::ShowCategory() {
    // A tab change drops any running pause, since the new tab starts with the button enabled.
    refresh_pause_.Stop();
    btn_refresh->set_interactable(true);
    const Category shown = category();
    Object& area = shown == Category::all   ? *all_parent
                   : shown == Category::box ? *box_parent
                                            : *maxup_parent;
    scroll->object().SetParent(area);
    // Reset after the move, so that the grid's placement is relative to its new area.
    scroll->object().ResetTransform();
    const bool materials = shown == Category::maxup;
    scroll->SetGrid(materials ? kMaterialColumns : kColumns,
                    {0, materials ? kMaterialCellHeight : kCellHeight});
    // A choice from the former tab must not mark a cell here. The materials tab starts on its
    // lowest id, or on nothing when none is held, and the alloy is then shown with an empty
    // choice.
    selected_.reset();
    if (shown == Category::maxup) {
        const std::vector<ItemID> materials = HeldMaterials();
        if (!materials.empty()) selected_ = materials.front();
    }
    RefreshScroll();
    scroll->JumpTo(0);
    if (shown == Category::maxup) {
        alloy->Show(selected_);
    } else {
        alloy->Hide();
    }
}

// Refills the current tab's list and leaves selected_ as it is.
void InventoryPage::RefreshScroll() {
    switch (category()) {
        case Category::all:
            scroll->SetItems(HeldItems());
            break;
        case Category::box:
            RefreshBoxTab();
            break;
        case Category::maxup:
            scroll->SetItems(HeldMaterials());
            break;
    }
}

void InventoryPage::RefreshBoxTab() {
    const int total = BoxTotal();
    txt_retention->set_text(Phrase("UI/bag/boxtab/keep", total));
    // Uses the same rounded total as the text, so fractions of a box alone do not enable the
    // button.
    btn_all_open->set_interactable(total > 0);
    scroll->SetItems(HeldBoxes());
}

void InventoryPage::OnPlayerChanged(const PlayerChange& change) {
    // Only spending counts: a box gained has a positive change. This just notes the fact, and the
    // redraw waits for OnPlayerRefreshed.
    if (change.table == PlayerTable::user_inventory && change.change < 0 && ItemCounter::IsBox(change.id))
        boxes_opened_ = true;
}

void InventoryPage::OnPlayerRefreshed() {
    // As after a tap on the refresh button, which a list just redrawn has no need of for a while.
    if (std::exchange(boxes_opened_, false)) return OnClickRefresh();
    RefreshScroll();
}

void InventoryPage::OnClickRefresh() {
    RefreshScroll();
    btn_refresh->set_interactable(false);
    // An earlier pause must not end the new one early: with refreshes at 0 and 2 seconds, the
    // button returns at 5 seconds, not 3. The second can come from opened boxes while the button
    // is off.
    refresh_pause_.Stop();
    refresh_pause_ =
        Start(After(Seconds(kRefreshPauseSeconds), [this] { btn_refresh->set_interactable(true); }));
}

void InventoryPage::OnCellClicked(ItemID id) {
    if (category() == Category::maxup) {
        selected_ = id;
        // The items are the same and only the mark moves, so the cells are redrawn without setting
        // the list again.
        scroll->Refresh();
        alloy->Show(id);
        return;
    }
    ItemDescriptPage::Show(id, SafeAreaType::middle_safe_area, ItemCounter::IsBox(static_cast<int>(id)));
    selected_.reset();
    Project::on_complete_tutorial.Raise();
}

}  // namespace ember
