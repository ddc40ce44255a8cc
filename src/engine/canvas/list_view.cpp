/*
 * Shows a long list with a small set of cells that are reused as it scrolls. SetBinder stores the
 * count and the binder, and Refresh marks the cells stale; ShowOffset then runs UpdateCells, which
 * moves cells between `shown_`, keyed by item index, and `spare_`. Metrics is computed anew from
 * the current rectangle wherever it is needed, so that lengths, range and positions agree.
 */
#include "engine/canvas/list_view.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/scope_guard.h"
#include "engine/canvas/elements.h"
#include "engine/scene/templates.h"

namespace ember {
namespace {

const WidgetElement<ListView> kElement{"list"};

}  // namespace

void ListView::SetCount(int count, Binder bind) {
    // Cells go into `spare_` hidden, so a reused one must be shown again before the caller's
    // binder sees it.
    SetBinder(count, [bind = std::move(bind)](Object& cell, int index) {
        cell.SetActive(true);
        bind(cell, index);
    });
}

void ListView::SetBinder(int count, Binder bind) {
    count_ = std::max(count, 0);
    bind_ = std::make_shared<const Binder>(std::move(bind));
    if (empty_note_) empty_note_->SetActive(count_ == 0);
    Refresh();
}

void ListView::Refresh() {
    // Set before the lengths are reported, so that an update this brings about binds every cell in
    // view.
    stale_ = true;
    LengthsChanged();
}

void ListView::ScrollTo(int index, double seconds, double alignment) {
    if (!visible()) pending_jump_ = {index, alignment};
    // Settles queued layouts first, because the target is computed from the list's current size.
    UpdateLayouts();
    const GridMetrics grid = Metrics();
    const int line = std::clamp(index, 0, std::max(count_ - 1, 0)) / PerLine(grid);
    const double room = ViewLength() - Along(grid.cell + padding_.total(), axis_);
    ScrollToOffset(line * Along(grid.cell + spacing_, axis_) - room * alignment, seconds);
}

void ListView::SetGrid(int columns, Vec2 cell_size) {
    columns_ = columns;
    cell_size_ = cell_size;
    // The cells are not marked stale: those that stay in view are moved but not bound again.
    LengthsChanged();
}

Object* ListView::CellAt(int index) const {
    const auto found = shown_.find(index);
    return found == shown_.end() ? nullptr : found->second.get();
}

void ListView::OnLoad(const TemplateNode& node) {
    Scroller::OnLoad(node);
    cell_template_ = node.Require("cell");
    if (!Templates::main().Contains(cell_template_)) node.Fail("names the unknown cell " + cell_template_);
    cell_size_ = ReadCellSize(node);
    const bool vertical = axis_ == Axis::vertical;
    // In a vertical list a given cell width means as many columns as fit; otherwise the default is
    // one.
    columns_ = node.Integer("columns", vertical && cell_size_.x > 0 ? 0 : 1);
    if (Along(cell_size_, axis_) <= 0 && columns_ == 1)
        node.Fail(vertical ? "needs a cell-height" : "needs a cell-width");
    spacing_ = node.Vector("spacing");
    padding_ = ReadInsets(node, "padding");
    centre_few_ = node.Flag("centre-few");

    for (Object* child : object().children()) {
        if (child->name == "empty") empty_note_ = child;
    }
    // Until the first items come, the list is not known to be empty.
    if (empty_note_) empty_note_->SetActive(false);
    cells_ = object().AddChild("cells");
    cells_->SetSiblingIndex(0);
    // Floating keeps the holder of the cells out of the arranged children.
    RectOf(*cells_).set_rules({.floating = true});
}

void ListView::OnEnable() {
    // Emptied before the jump, since ScrollTo stores a new pending jump if the list is not
    // visible.
    if (const auto jump = std::exchange(pending_jump_, std::nullopt)) JumpTo(jump->first, jump->second);
    Refresh();
}

GridMetrics ListView::Metrics() const {
    const Vec2 room = padding_.Shrink(RectOf(*this).rect()).size();
    if (axis_ == Axis::vertical) return {room.x, columns_, cell_size_, spacing_};
    // A horizontal list is a single row, so it has as many columns as items, and at least one. A
    // cell without a height takes all the room across.
    return {room.x, std::max(count_, 1), {cell_size_.x, cell_size_.y > 0 ? cell_size_.y : room.y}, spacing_};
}

double ListView::ContentLength() const {
    return LengthFor(count_);
}

double ListView::LengthFor(int count) const {
    const GridMetrics grid = Metrics();
    return Along(grid.BlockSize(grid.columns, grid.Rows(count)) + padding_.total(), axis_);
}

std::pair<int, int> ListView::RangeInView(const GridMetrics& grid) const {
    const double pitch = Along(grid.cell + spacing_, axis_);
    // No length or no area means no cells, and the division by the pitch is not reached.
    if (Along(grid.cell, axis_) <= 0 || RectOf(*this).rect().empty()) return {0, 0};
    const double start = offset() - LeadingPadding();
    const auto index_of = [&](double line) { return std::clamp(Saturate(line * PerLine(grid)), 0, count_); };
    return {index_of(std::floor(start / pitch)), index_of(std::ceil((start + ViewLength()) / pitch))};
}

Rect ListView::CellRect(const GridMetrics& grid, int index) const {
    const Rect inner = padding_.Shrink(RectOf(*cells_).rect());
    // Centring a few items counts just the columns in use; otherwise the block is as wide as the
    // full grid.
    const int columns = centre_few_ ? std::min(grid.columns, count_) : grid.columns;
    const Vec2 spare = inner.size() - grid.BlockSize(columns, grid.Rows(count_));
    Vec2 indent = Vec2(std::max(spare.x, 0.0), std::max(spare.y, 0.0)) / 2;
    // Unless few items are centred, they start at the leading edge along the list, and leftover
    // room is split only across it.
    if (!centre_few_) Along(indent, axis_) = 0;
    Along(indent, axis_) -= offset();
    return grid.CellRect({inner.min.x + indent.x, inner.max.y - indent.y}, index);
}

// Binding a cell runs the game's code, which may change the list again.
void ListView::ShowOffset() {
    // Set even when an update is already running: the call then returns, and the running loop
    // makes another pass with the new state.
    update_again_ = true;
    if (updating_ || !cells_) return;
    const auto updating = RaiseFlag(updating_);
    while (visible() && std::exchange(update_again_, false)) UpdateCells();
}

void ListView::UpdateCells() {
    const GridMetrics grid = Metrics();
    const auto [first, end] = RangeInView(grid);
    // Cleared before any binding, so that a Refresh from within a binder counts for the next pass.
    const bool stale = std::exchange(stale_, false);
    // This copy keeps the binder alive if the code it runs gives the list a new one.
    const auto bind = bind_;

    // Runs before cells are taken, so those that leave the view can serve the items that enter it
    // in the same pass. Entries whose cell is gone are dropped and made anew.
    std::erase_if(shown_, [&](const auto& entry) {
        const auto& [index, cell] = entry;
        if (!cell) return true;
        if (index >= first && index < end) return false;
        cell->SetActive(false);
        spare_.push_back(cell);
        return true;
    });

    // A binder may destroy the list, hence the test before each cell.
    for (int index = first; index < end && !destroyed(); ++index) {
        const bool fresh = !shown_.contains(index);
        Object& cell = fresh ? *(shown_[index] = TakeCell()) : *shown_.at(index);
        // Keeps the shown cells first and in item order, with the spare ones behind them.
        if (cells_->children()[index - first] != &cell) cell.SetSiblingIndex(index - first);
        RectOf(cell).Place(CellRect(grid, index));
        // A cell that merely scrolled keeps its content; only new or stale ones are bound.
        if (fresh || stale) Guarded(cell.name, [&] { (*bind)(cell, index); });
    }
}

Object& ListView::TakeCell() {
    std::erase(spare_, nullptr);
    if (spare_.empty()) return Templates::main().Instantiate(cell_template_, *cells_, false);
    Object& cell = *spare_.back();
    spare_.pop_back();
    return cell;
}

}  // namespace ember
