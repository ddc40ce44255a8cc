// Components that place their object's shown children.
#pragma once

#include <vector>

#include "engine/canvas/layout.h"

namespace ember {

class LayoutGroup : public Component, public LayoutContent {
public:
    Insets padding;
    Vec2 spacing;
    // Where the children go when they leave room, from (0, 0) at the lower left to (1, 1).
    Vec2 alignment{0.5, 0.5};

protected:
    std::vector<RectTransform*> Members() const { return ArrangedChildren(object()); }
    Rect InnerRect() const { return padding.Shrink(RectOf(*this).rect()); }
};

// A row or column. Along it, a child with a size keeps that, a text takes what it needs, and the others share
// the rest by their flex. Across it, a child without a size fills it.
class LineGroup : public LayoutGroup {
public:
    double PreferredWidth() const override;
    double PreferredHeight(double width) const override;
    void Arrange() override;

    Axis axis = Axis::horizontal;

private:
    struct Slot;

    std::vector<Slot> Slots(double width, std::optional<double> height) const;
    void ShareRoom(std::vector<Slot>& slots, std::optional<double> room) const;
    double TotalLength(const std::vector<Slot>& slots) const;
};

// Equal cells, left to right and then downwards.
class GridGroup : public LayoutGroup {
public:
    double PreferredWidth() const override;
    double PreferredHeight(double width) const override;
    void Arrange() override;

    // 0: as many as fit.
    int columns = 0;
    // A width of 0 shares the grid's among the columns; a height of 0 makes the cells square.
    Vec2 cell_size;
};

// The measures of equal cells within a width, for grids and lists.
struct GridMetrics {
    GridMetrics(double width, int wanted_columns, Vec2 wanted_cell, Vec2 gap);

    int Rows(int count) const { return (count + columns - 1) / columns; }
    Vec2 BlockSize(int block_columns, int rows) const;
    // Cell `index` of a block whose upper-left corner is `corner`.
    Rect CellRect(Vec2 corner, int index) const;

    int columns = 1;
    Vec2 cell;
    Vec2 spacing;
};

}  // namespace ember
