/*
 * Reads a draw layer and an order from a template node, and registers the element that gives them
 * to an object's sorting group.
 */
#include "engine/render/sorting.h"

#include "engine/scene/template_registry.h"

namespace ember {
namespace {

const TemplateElement kGroup{"group", [](Object& object, const TemplateNode& node) {
                                 SortingGroup& group = object.GetOrAdd<SortingGroup>();
                                 // The group's present sorting is the fallback, so an element that
                                 // leaves an attribute out does not reset it to the defaults.
                                 group.sorting = Sorting::Read(node, group.sorting);
                             }};

}  // namespace

Sorting Sorting::Read(const TemplateNode& node, Sorting fallback) {
    return {node.Choice("sorting-layer",
                        {{"background", SortingLayer::background},
                         {"standard", SortingLayer::standard},
                         {"character", SortingLayer::character},
                         {"effect", SortingLayer::effect},
                         {"ui", SortingLayer::ui},
                         {"overlay", SortingLayer::overlay}},
                        fallback.layer),
            node.Integer("order", fallback.order)};
}

}  // namespace ember
