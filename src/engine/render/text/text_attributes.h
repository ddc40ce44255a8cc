#pragma once

#include "engine/render/text/text_layout.h"
#include "engine/scene/template_node.h"

namespace ember {

// From font-size, min-size, weight (regular, heavy), align (left, centre, right), valign (top, middle,
// bottom), wrap, literal and line-spacing.
TextStyle ReadTextStyle(const TemplateNode& node, TextStyle style = {});
// From outline, outline-color, shadow and shade.
TextEffects ReadTextEffects(const TemplateNode& node, TextEffects effects = {});

}  // namespace ember
