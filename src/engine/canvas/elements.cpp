/*
 * Registers the box, row, column and grid elements with some attributes, and holds the readers
 * that they share. ReadRect turns anchor, area, inset and lengths into a rectangle and its layout
 * rules, ReadBox adds a picture to that, and ReadGroup builds on ReadBox before it fills in a
 * layout group. Each reader takes its input from the template node and writes to the object or
 * returns a value.
 */
#include "engine/canvas/elements.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/pointer.h"

namespace ember {
namespace {

constexpr Vec2 kCentre{0.5, 0.5};

// No value means that the axis has no length of its own and stretches. The axis's own attribute
// wins over the shared size: a size of 200 by 100 with a height of "fill" gives a width of 200 and
// no height.
std::optional<double> ReadLength(const TemplateNode& node, Axis axis) {
    const std::string_view name = axis == Axis::horizontal ? "width" : "height";
    const std::optional<double> shared =
        node.Has("size") ? std::optional(Along(node.Vector("size"), axis)) : std::nullopt;
    if (node.Text(name) == "fill") return std::nullopt;
    return node.Has(name) ? node.Number(name) : shared;
}

LayoutRules ReadRules(const TemplateNode& node) {
    LayoutRules rules;
    if (node.Has("flex")) rules.flex = node.Number("flex");
    // The inset is kept as the margin in the rules, and ReadRect derives the rectangle's offsets
    // from the same numbers.
    rules.margin = ReadInsets(node, "inset");
    rules.floating = node.Flag("floating");
    using Fit = std::pair<bool, bool>;
    // The pair is width first, then height; without the attribute neither axis fits its content.
    std::tie(rules.fit_width, rules.fit_height) = node.Choice(
        "fit", {{"none", Fit()}, {"width", {true, false}}, {"height", {false, true}}, {"both", {true, true}}},
        Fit());
    rules.max_size = {node.Number("max-width", rules.max_size.x),
                      node.Number("max-height", rules.max_size.y)};
    return rules;
}

// The numbers are the lower left and the upper right anchor; without them the rectangle spans its
// whole parent.
Rect ReadArea(const TemplateNode& node) {
    const std::vector<double> area = node.Numbers("area");
    if (area.empty()) return {{0, 0}, {1, 1}};
    if (area.size() != 4) node.Fail("needs four numbers for its area");
    return {{area[0], area[1]}, {area[2], area[3]}};
}

// The alignment passed in is only the fallback for a missing "align": the centre for rows and
// columns, the middle of the top edge for grids.
template <class Group>
Group& ReadGroup(Object& object, const TemplateNode& node, Vec2 alignment) {
    ReadBox(object, node);
    auto& group = object.GetOrAdd<Group>();
    group.padding = ReadInsets(node, "padding");
    group.spacing = node.Vector("spacing");
    group.alignment = ReadAlignment(node, "align", alignment);
    return group;
}

const TemplateElement kBox{"box", ReadBox};

const TemplateElement kRow{"row", [](Object& object, const TemplateNode& node) {
                               ReadGroup<LineGroup>(object, node, kCentre).axis = Axis::horizontal;
                           }};

const TemplateElement kColumn{"column", [](Object& object, const TemplateNode& node) {
                                  ReadGroup<LineGroup>(object, node, kCentre).axis = Axis::vertical;
                              }};

const TemplateElement kGrid{"grid", [](Object& object, const TemplateNode& node) {
                                auto& grid = ReadGroup<GridGroup>(object, node, {0.5, 1});
                                grid.columns = node.Integer("columns");
                                grid.cell_size = ReadCellSize(node);
                                if (grid.columns <= 0 && grid.cell_size.x <= 0)
                                    node.Fail("needs columns or a cell-width");
                            }};

const TemplateAttribute kBlocks{"blocks", [](Object& object, const TemplateNode& node) {
                                    if (node.Flag("blocks")) object.GetOrAdd<TouchBlocker>();
                                }};

const TemplateAttribute kMask{"mask", [](Object& object, const TemplateNode& node) {
                                  if (node.Flag("mask")) object.GetOrAdd<RectMask>();
                              }};

const TemplateClass kCanvasGroup{"CanvasGroup",
                                 [](Object& object, const TemplateNode&) { object.GetOrAdd<CanvasGroup>(); }};

}  // namespace

void ReadRect(Object& object, const TemplateNode& node) {
    // Taken before the rectangle is changed. It is added to both offsets at the end, so a position
    // moves the box without resizing it.
    const Vec2 shift = object.position;
    const Vec2 anchor = ReadAlignment(node, "anchor", kCentre);
    LayoutRules rules = ReadRules(node);
    Rect anchors = ReadArea(node);
    // Shrinking an empty rectangle turns insets into offsets: left 10, top 20, right 30 and bottom
    // 40 give a minimum of (10, 40) and a maximum of (-30, -20).
    Rect offsets = rules.margin.Shrink({});
    Vec2 pivot = kCentre;

    for (const Axis axis : {Axis::horizontal, Axis::vertical}) {
        const std::optional<double> given = ReadLength(node, axis);
        // A stretching axis keeps the anchors of its area and the offsets of its insets. One that
        // fits its content is placed like a fixed one, with a length of 0 if none is given.
        if (!given && !rules.Fits(axis)) continue;
        const double length = given.value_or(0);
        const double side = Along(anchor, axis);
        // Places the length at the anchored side, within the insets. A width of 200 anchored right
        // with a right inset of 10 starts at -10 - 200 = -210 and ends at -10.
        const double start = Lerp(Along(offsets.min, axis), Along(offsets.max, axis), side) - length * side;
        // Both anchors fall together on one point of the area, so the parent's size no longer
        // changes the length.
        Along(anchors.min, axis) = Along(anchors.max, axis) =
            Lerp(Along(anchors.min, axis), Along(anchors.max, axis), side);
        Along(offsets.min, axis) = start;
        Along(offsets.max, axis) = start + length;
        // The pivot follows the anchored side, 1 for the right or the top, unless the node names
        // its own.
        Along(pivot, axis) = side;
        // For an axis that fits its content, the given length is the least size rather than the
        // exact one.
        if (rules.Fits(axis)) Along(rules.min_size, axis) = length;
    }

    RectTransform& rect = RectOf(object);
    rect.SetAnchors(anchors.min, anchors.max);
    rect.set_pivot(node.Vector("pivot", pivot));
    rect.SetOffsets(offsets.min + shift, offsets.max + shift);
    rect.set_rules(rules);
}

void ReadBox(Object& object, const TemplateNode& node) {
    ReadRect(object, node);
    if (node.Has("sprite") || node.Has("color")) object.GetOrAdd<Image>();
}

Insets ReadInsets(const TemplateNode& node, std::string_view name) {
    const std::vector<double> numbers = node.Numbers(name);
    const size_t count = numbers.size();
    if (count == 0) return {};
    if (count == 3 || count > 4) node.Fail(fmt::format("needs one, two or four numbers for its {}", name));
    // The remainder repeats short lists: one number serves all sides, and two numbers a and b
    // become left a, top b, right a, bottom b. Three are refused above, as they would not repeat
    // evenly.
    return {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

Vec2 ReadAlignment(const TemplateNode& node, std::string_view name, Vec2 fallback) {
    return node.Choice<Vec2>(name,
                             {{"centre", kCentre},
                              {"left", {0, 0.5}},
                              {"right", {1, 0.5}},
                              {"top", {0.5, 1}},
                              {"bottom", {0.5, 0}},
                              {"top-left", {0, 1}},
                              {"top-right", {1, 1}},
                              {"bottom-left", {0, 0}},
                              {"bottom-right", {1, 0}}},
                             fallback);
}

Axis ReadAxis(const TemplateNode& node, Axis fallback) {
    return node.Choice("direction", {{"horizontal", Axis::horizontal}, {"vertical", Axis::vertical}},
                       fallback);
}

Vec2 ReadCellSize(const TemplateNode& node) {
    const Vec2 size = node.Vector("cell-size");
    // A single width or height overrides its half of "cell-size".
    return {node.Number("cell-width", size.x), node.Number("cell-height", size.y)};
}

}  // namespace ember
