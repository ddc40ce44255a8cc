/*
 * Works out the sizes and positions of a group's members. A LineGroup measures them into slots,
 * shares out the room along its axis and places them one after another; a GridGroup leaves the
 * arithmetic to GridMetrics. The Preferred methods only measure, while Arrange places. In both
 * groups widths are settled before heights, since a height may depend on the width.
 */
#include "engine/canvas/layout_group.h"

#include "base/numbers.h"

namespace ember {
namespace {

bool FillsRoom(const RectTransform& rect, Axis axis) {
    return rect.Stretches(axis) && !rect.rules().Fits(axis);
}

// An explicit flex wins, even one of 0. Otherwise a stretching member counts as 1, unless its
// content hugs its room.
double FlexOf(const RectTransform& rect, Axis axis) {
    if (rect.rules().flex) return *rect.rules().flex;
    const auto* content = rect.object().Get<LayoutContent>();
    return FillsRoom(rect, axis) && !(content && content->HugsContent()) ? 1 : 0;
}

}  // namespace

struct LineGroup::Slot {
    RectTransform* rect = nullptr;
    // Both without the margin.
    Vec2 size;
    Vec2 margin;
};

double LineGroup::PreferredWidth() const {
    // No width is known yet, so the members count with what they want and no room is shared. The
    // heights stay 0 and are not read.
    std::vector<Slot> slots;
    double widest = 0;
    for (RectTransform* member : Members()) {
        const Slot& slot =
            slots.emplace_back(member, Vec2(WantedWidth(*member), 0), member->rules().margin.total());
        widest = std::max(widest, slot.size.x + slot.margin.x);
    }
    return (axis == Axis::horizontal ? TotalLength(slots) : widest) + padding.total().x;
}

double LineGroup::PreferredHeight(double width) const {
    // Without a height, a column's members keep the heights they want. A row still shares its
    // width first, so texts are measured at the width they would get.
    const std::vector<Slot> slots = Slots(width - padding.total().x, std::nullopt);
    double tallest = 0;
    for (const Slot& slot : slots) tallest = std::max(tallest, slot.size.y + slot.margin.y);
    return (axis == Axis::vertical ? TotalLength(slots) : tallest) + padding.total().y;
}

void LineGroup::Arrange() {
    const Rect inner = InnerRect();
    const std::vector<Slot> slots = Slots(inner.width(), inner.height());
    const double length = TotalLength(slots);
    // Alignment splits the leftover: 300 of members in 400 of room start 50 in at 0.5. If they
    // need 500, they start at -50 and stick out equally at both ends.
    double next = Along(inner.min, axis) + (Along(inner.size(), axis) - length) * Along(alignment, axis);
    // A column runs from the top, against the y axis.
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[axis == Axis::horizontal ? i : slots.size() - 1 - i];
        const Vec2 outer = slot.size + slot.margin;
        // Aligns the member on both axes; the next line then replaces the position along the
        // group, so only the one across it remains.
        Vec2 corner = inner.min + (inner.size() - outer) * alignment;
        Along(corner, axis) = next;
        next += Along(outer + spacing, axis);
        // The slot includes the margin, and shrinking by it leaves just the measured size.
        slot.rect->Place(slot.rect->rules().margin.Shrink({corner, corner + outer}));
    }
}

// Widths come first, because a text's height depends on its width.
std::vector<LineGroup::Slot> LineGroup::Slots(double width, std::optional<double> height) const {
    std::vector<Slot> slots;
    for (RectTransform* member : Members()) {
        Slot& slot = slots.emplace_back(member, Vec2(), member->rules().margin.total());
        const bool fills = axis == Axis::vertical && FillsRoom(*member, Axis::horizontal);
        slot.size.x = fills ? width - slot.margin.x : WantedWidth(*member);
        if (axis == Axis::vertical && member->rules().fit_width) {
            // A member fitted to its content may be narrower than the column but not wider, so its
            // height is then measured at the capped width.
            slot.size.x = std::min(slot.size.x, width - slot.margin.x);
        }
    }
    // Must come before the loop below, which measures heights at the final widths. A column shares
    // after it, once the wanted heights are known.
    if (axis == Axis::horizontal) ShareRoom(slots, width);
    for (Slot& slot : slots) {
        const bool fills = axis == Axis::horizontal && height && FillsRoom(*slot.rect, Axis::vertical);
        slot.size.y = fills ? *height - slot.margin.y : WantedHeight(*slot.rect, slot.size.x);
    }
    if (axis == Axis::vertical) ShareRoom(slots, height);
    return slots;
}

// Growing follows flex: with 400 of room, a fixed 100 and flexes of 1 and 2, the spare 300 is
// split into 100 and 200. Shrinking follows length: 50 too much over 200 of stretching members
// scales each of them by 0.75, and never below 0.
void LineGroup::ShareRoom(std::vector<Slot>& slots, std::optional<double> room) const {
    if (!room) return;
    // A fitted group is as long as its children ask for, so they only share what its limits add or take.
    const bool fitted = RectOf(*this).rules().Fits(axis);
    double total_flex = 0;
    double yielding = 0;
    for (Slot& slot : slots) {
        const double flex = FlexOf(*slot.rect, axis);
        // Starts flexible members from nothing, so that their shares depend on flex alone and not
        // on their content.
        if (flex > 0 && !fitted) Along(slot.size, axis) = 0;
        if (slot.rect->Stretches(axis)) yielding += Along(slot.size, axis);
        total_flex += flex;
    }
    // Has to follow the loop above, because the total must count the lengths it has reset.
    const double spare = *room - TotalLength(slots);
    for (Slot& slot : slots) {
        double& length = Along(slot.size, axis);
        if (spare > 0 && total_flex > 0) length += spare * FlexOf(*slot.rect, axis) / total_flex;
        // Texts shrink rather than push their neighbours out.
        if (spare < 0 && yielding > 0 && slot.rect->Stretches(axis))
            length *= std::max(1 + spare / yielding, 0.0);
    }
}

double LineGroup::TotalLength(const std::vector<Slot>& slots) const {
    // Each slot adds one spacing, which is one too many: three of 100 with a spacing of 10 make
    // -10 + 330 = 320.
    double length = slots.empty() ? 0 : -Along(spacing, axis);
    for (const Slot& slot : slots) length += Along(slot.size + slot.margin + spacing, axis);
    return length;
}

double GridGroup::PreferredWidth() const {
    const int count = static_cast<int>(Members().size());
    const int used = columns > 0 ? std::min(columns, count) : count;
    // Without members the sum is minus one spacing, which the maximum lifts to 0.
    return std::max(used * (cell_size.x + spacing.x) - spacing.x, 0.0) + padding.total().x;
}

double GridGroup::PreferredHeight(double width) const {
    const GridMetrics grid(width - padding.total().x, columns, cell_size, spacing);
    return grid.BlockSize(grid.columns, grid.Rows(static_cast<int>(Members().size()))).y + padding.total().y;
}

void GridGroup::Arrange() {
    const Rect inner = InnerRect();
    const std::vector<RectTransform*> members = Members();
    const int count = static_cast<int>(members.size());
    const GridMetrics grid(inner.width(), columns, cell_size, spacing);
    // Fewer members than columns make a narrower block, so alignment moves the cells that exist
    // rather than an empty row's width.
    const Vec2 block = grid.BlockSize(std::min(grid.columns, count), grid.Rows(count));
    // The block's height lifts its lower-left corner to the upper-left one that CellRect expects.
    const Vec2 corner = inner.min + (inner.size() - block) * alignment + Vec2(0, block.y);
    for (int i = 0; i < count; ++i) members[i]->Place(grid.CellRect(corner, i));
}

GridMetrics::GridMetrics(double width, int wanted_columns, Vec2 wanted_cell, Vec2 gap)
    : columns(wanted_columns), cell(wanted_cell), spacing(gap) {
    constexpr double kRounding = 1e-6;
    // N cells have N - 1 gaps, so one gap is added to both sides: 320 wide with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The small addition keeps a quotient just under 3 from losing
    // a column.
    if (columns <= 0 && cell.x > 0) columns = Saturate((width + gap.x) / (cell.x + gap.x) + kRounding);
    // Rows and CellRect divide by the columns, so there must be at least one.
    columns = std::max(columns, 1);
    // The reverse of the above: 330 / 3 - 10 = 100. The square height below relies on this width.
    if (cell.x <= 0) cell.x = std::max((width + gap.x) / columns - gap.x, 0.0);
    if (cell.y <= 0) cell.y = cell.x;
}

Vec2 GridMetrics::BlockSize(int block_columns, int rows) const {
    // Without this an empty block would measure minus one spacing.
    if (block_columns <= 0 || rows <= 0) return {};
    return (cell + spacing) * Vec2(block_columns, rows) - spacing;
}

Rect GridMetrics::CellRect(Vec2 corner, int index) const {
    // Rows go down against the y axis: with 3 columns, index 5 is column 2 of row 1, one pitch
    // below the corner.
    const Vec2 top_left = corner + (cell + spacing) * Vec2(index % columns, -(index / columns));
    return {top_left - Vec2(0, cell.y), top_left + Vec2(cell.x, 0)};
}

}  // namespace ember
