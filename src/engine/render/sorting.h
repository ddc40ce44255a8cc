#pragma once

#include <compare>

#include "engine/scene/component.h"

namespace ember {

// From the back to the front.
enum class SortingLayer { background, standard, character, effect, ui, overlay };

// Where something is drawn among the rest of one camera's picture. Equals keep the order of the scene.
struct Sorting {
    // From the attributes sorting-layer and order.
    static Sorting Read(const TemplateNode& node, Sorting fallback);

    auto operator<=>(const Sorting&) const = default;

    SortingLayer layer = SortingLayer::standard;
    int order = 0;
};

// Sorts everything at and below its object as one: a figure's limbs never mingle with another's.
// In templates: <group sorting-layer="character" order="100">.
class SortingGroup : public Component {
public:
    Sorting sorting;
    // Draws the members in the order of the scene, whatever their own sorting, as a canvas does.
    bool in_sibling_order = false;
    // Leaves the groups around it and is sorted among the camera's outermost things.
    bool stands_alone = false;
};

}  // namespace ember
