#pragma once

#include <string_view>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace ember {

// The sprite that a template's attribute names: none when it is absent, an error when it is unknown.
const Sprite* ReadSprite(const TemplateNode& node, std::string_view attribute);

// Shows a sprite with its pivot on the object, a hundred drawing units to the unit. In templates:
// <sprite src="slime_body" color="#ffffff" order="2" flip-x="true" additive="true"/>.
class SpriteRenderer : public Drawable {
public:
    // An empty name clears the sprite; an unknown one throws.
    void SetSprite(std::string_view name);
    // In the object's units; empty without a sprite.
    Rect Bounds() const;
    void Draw(const Painter& painter) override;

    const Sprite* sprite = nullptr;
    // In the object's units; zero for the sprite's own. It is then sliced, stretched or `tiled`.
    Vec2 size;
    bool tiled = false;
    bool flip_x = false;
    bool flip_y = false;
    bool additive = false;
};

}  // namespace ember
