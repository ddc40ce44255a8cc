/*
 * Paints one object's graphic for a grade, in one of two ways that OnLoad settles: without a
 * sprite pattern the Drawable is tinted, with one its sprite is swapped and the colour stays as it
 * was.
 */
#include "game/ui/widgets/set_sprite_color.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<SetSpriteColor> kClass;

}  // namespace

void SetSpriteColor::Repaint(const Object& root, ItemColor grade) {
    for (auto* painter : root.GetAllInChildren<SetSpriteColor>(true)) painter->SetColor(grade, false);
}

void SetSpriteColor::SetColor(ItemColor grade, bool change_alpha) {
    // Relies on the Drawable that OnLoad checks for, so it is not tested here.
    if (sprite_pattern_.empty()) {
        Color& color = object().Get<Drawable>()->color;
        color = change_alpha ? RealColors::Get(grade) : RealColors::Get(grade).WithAlpha(color.a);
        if (auto* trail = object().Get<TrailRenderer>()) trail->end_color = color;
    } else if (const Sprite* sprite =
                   AtlasAssistant::GetIcon(Format(sprite_pattern_, static_cast<int>(grade)))) {
        // The number fills the pattern: "frame_{0}" with grade B asks for "frame_3".
        if (auto* image = object().Get<Image>()) image->set_sprite(sprite);
        if (auto* renderer = object().Get<SpriteRenderer>()) renderer->sprite = sprite;
    }
}

void SetSpriteColor::OnLoad(const TemplateNode& node) {
    if (!object().Get<Drawable>()) node.Fail("has nothing to colour");
    sprite_pattern_ = node.Text("grade-sprite");
}

}  // namespace ember
