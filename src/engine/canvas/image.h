#pragma once

#include <optional>
#include <string_view>

#include "engine/render/drawable.h"
#include "engine/render/painter.h"

namespace ember {

// Fills its rectangle with a sprite, nine-sliced if that has a border, or with a plain colour.
class Image : public Drawable {
public:
    const Sprite* sprite() const { return sprite_; }
    void set_sprite(const Sprite* sprite) { sprite_ = sprite; }
    // An empty name clears the sprite; an unknown one throws.
    void SetSprite(std::string_view name);

    void Draw(const Painter& painter) override;

    // Without a sprite, draws a box of its colour rather than nothing.
    bool solid = false;
    // Fits a sprite without a border into the rectangle instead of stretching it.
    bool keep_aspect = false;
    bool tiled = false;
    bool grey = false;
    bool additive = false;
    // Canvas units per drawing unit, for borders and tiles.
    double slice_scale = 1;
    // With a direction, only `fill_amount` (0 to 1) of the picture is shown.
    std::optional<FillFrom> fill_from;
    double fill_amount = 1;
    // Drawn in the sprite's place, as a button does while pressed or disabled.
    const Sprite* stand_in = nullptr;

protected:
    void OnLoad(const TemplateNode& node) override;

private:
    const Sprite* sprite_ = nullptr;
};

}  // namespace ember
