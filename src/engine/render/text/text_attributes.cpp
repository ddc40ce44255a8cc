/*
 * Reads a text's style and effects from a template node. The values passed in serve as fallbacks,
 * so that a caller can hand down its own defaults.
 */
#include "engine/render/text/text_attributes.h"

namespace ember {

TextStyle ReadTextStyle(const TemplateNode& node, TextStyle style) {
    style.size = node.Number("font-size", style.size);
    style.min_size = node.Number("min-size", style.min_size);
    style.weight =
        node.Choice("weight", {{"regular", FontWeight::regular}, {"heavy", FontWeight::heavy}}, style.weight);
    // The shares of the spare room that go to the left of the text and below it; y grows upward,
    // so bottom is 0.
    style.alignment = {
        node.Choice("align", {{"left", 0.0}, {"centre", 0.5}, {"right", 1.0}}, style.alignment.x),
        node.Choice("valign", {{"bottom", 0.0}, {"middle", 0.5}, {"top", 1.0}}, style.alignment.y)};
    style.wrap = node.Flag("wrap", style.wrap);
    style.literal = node.Flag("literal", style.literal);
    style.line_spacing = node.Number("line-spacing", style.line_spacing);
    return style;
}

TextEffects ReadTextEffects(const TemplateNode& node, TextEffects effects) {
    effects.outline = node.Number("outline", effects.outline);
    effects.outline_color = node.Colour("outline-color", effects.outline_color);
    effects.shadow = node.Number("shadow", effects.shadow);
    // No fallback is passed here, so the node is asked first and a shade handed in survives.
    if (node.Has("shade")) effects.shade = node.Colour("shade");
    return effects;
}

}  // namespace ember
