// What the canvas's template elements share (docs/templates.md).
#pragma once

#include "engine/canvas/axis.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template_registry.h"

namespace ember {

// Gives the object its rectangle, from anchor, size, inset and the like.
void ReadRect(Object& object, const TemplateNode& node);
// The same, and a picture behind its children if it names a sprite or a colour.
void ReadBox(Object& object, const TemplateNode& node);

// One number for all four sides, two for the sides and the ends, or "left top right bottom".
Insets ReadInsets(const TemplateNode& node, std::string_view name);
// "top-left", "centre" and so on, as fractions from the lower left.
Vec2 ReadAlignment(const TemplateNode& node, std::string_view name, Vec2 fallback);
Axis ReadAxis(const TemplateNode& node, Axis fallback);
Vec2 ReadCellSize(const TemplateNode& node);

// An element that is a box with a T on it.
template <class T>
struct WidgetElement : TemplateElement {
    explicit WidgetElement(std::string tag)
        : TemplateElement(std::move(tag), [](Object& object, const TemplateNode& node) {
              ReadBox(object, node);
              object.GetOrAdd<T>();
          }) {}
};

}  // namespace ember
