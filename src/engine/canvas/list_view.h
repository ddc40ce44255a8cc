// The recycling list and grid.
//
//     class MailCell : public Cell<Mail> {
//         void UpdateContent(const Mail& mail) override { txt_name->set_text(mail.title); }
//         Field<Text> txt_name{this, "txt_name"};
//     };
//
//     scroll->SetItems(mails);  // <list name="scroll" cell="MailCell" cell-height="180"/>
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/layout_group.h"
#include "engine/canvas/scroller.h"

namespace ember {

// The component of a cell that shows one Item. Cells are reused, so UpdateContent must set all that can
// differ. A cell is hidden between two items, which ends its routines.
template <class Item>
class Cell : public Component {
public:
    // Also for a cell that stands alone, outside any list.
    void Show(Item item, int index = 0) {
        const bool first = !item_;
        item_.emplace(std::move(item));
        index_ = index;
        SetVisible(true);
        if (first) Initialize();
        Redraw();
    }
    // Draws its item again, if it has one.
    void Redraw() {
        if (item_) UpdateContent(Item(*item_));
    }

    const Item& item() const { return item_.value(); }
    int index() const { return index_; }

protected:
    // Once, before the first item is drawn: the place to subscribe.
    virtual void Initialize() {}
    virtual void UpdateContent(const Item& item) = 0;

    // What the cells share: the nearest component of that type above this one, such as the list or its page.
    template <class T>
    T& Context() const {
        return *Ref<T>(object().template GetInParents<T>());
    }

    // They last as long as the cell.
    Subscriptions subscriptions;

private:
    std::optional<Item> item_;
    int index_ = 0;
};

// Shows any number of items with only as many cells as are in view. A child named "empty" is shown while
// there are none. While it is hidden it binds nothing, and draws afresh when it is shown.
class ListView : public Scroller {
public:
    using Binder = std::function<void(Object& cell, int index)>;

    // The cell template's root must have a Cell<Item>. The scroll position is kept.
    template <class Item>
    void SetItems(std::vector<Item> items) {
        const int item_count = static_cast<int>(items.size());
        SetBinder(item_count, [items = std::move(items)](Object& cell, int index) {
            auto* view = cell.Get<Cell<Item>>();
            if (!view) throw std::logic_error(cell.Path() + " has no Cell for this type of item");
            view->Show(items[index], index);
        });
    }
    // For cells too simple for a class of their own.
    void SetCount(int count, Binder bind);
    void Clear() { SetBinder(0, {}); }
    int count() const { return count_; }

    // Binds the cells in view again.
    void Refresh();
    // An alignment of 0 puts the item at the top of the view, 0.5 in its middle. The index is clamped.
    void JumpTo(int index, double alignment = 0) { ScrollTo(index, 0, alignment); }
    void ScrollTo(int index, double seconds, double alignment = 0);

    // A cell width of 0 shares the list's among the columns; 0 columns are as many as fit.
    void SetGrid(int columns, Vec2 cell_size);
    // None while that item is out of view.
    Object* CellAt(int index) const;
    // How long that many items are along the list, with its padding: for a list that grows with its items.
    double LengthFor(int count) const;

protected:
    void OnLoad(const TemplateNode& node) override;
    void OnEnable() override;
    double ContentLength() const override;
    void ShowOffset() override;

private:
    void SetBinder(int count, Binder bind);
    GridMetrics Metrics() const;
    // Lines are the rows of a vertical list and the cells of a horizontal one.
    int PerLine(const GridMetrics& grid) const { return axis_ == Axis::vertical ? grid.columns : 1; }
    double LeadingPadding() const { return axis_ == Axis::vertical ? padding_.top : padding_.left; }
    std::pair<int, int> RangeInView(const GridMetrics& grid) const;
    Rect CellRect(const GridMetrics& grid, int index) const;
    void UpdateCells();
    Object& TakeCell();

    std::string cell_template_;
    int columns_ = 1;
    Vec2 cell_size_;
    Vec2 spacing_;
    Insets padding_;
    bool centre_few_ = false;

    Ref<Object> cells_;
    Ref<Object> empty_note_;
    int count_ = 0;
    std::shared_ptr<const Binder> bind_;
    std::map<int, Ref<Object>> shown_;
    std::vector<Ref<Object>> spare_;
    bool stale_ = false;
    bool updating_ = false;
    bool update_again_ = false;
    // A jump made while hidden is repeated when the list is shown, and has its true size.
    std::optional<std::pair<int, double>> pending_jump_;
};

}  // namespace ember
