/*
 * Paints one gear piece onto widgets that keep their last state, so Show sets each of them again
 * for every piece. Draw is shared by Show and by callers with only an Image, and ownership comes
 * from the item's retention().
 */
#include "game/equipment/gear_icon.h"

#include "game/core/atlas_assistant.h"
#include "game/items/equipment_item.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<GearIcon> kClass;

constexpr Color kSilhouette{0, 0, 0};
constexpr Color kUnlitFrame{0.5f, 0.48f, 0.6f};
constexpr double kUnlitText = 0.5;

}  // namespace

void GearIcon::Draw(const Gear& gear, Image& image) {
    image.set_sprite(AtlasAssistant::GetIcon(gear.IconName()));
    image.color = gear.item().retention() ? Color{} : kSilhouette;
}

void GearIcon::Show(const Gear& gear) {
    const bool owned = gear.item().retention();
    bg->set_sprite(AtlasAssistant::GetIcon(Format("ui_cell_{0}", gear.grade())));
    bg->color = owned ? Color{} : kUnlitFrame;
    Draw(gear, *img_icon);
    // Stars light by child position: grade 3 lights children 0, 1 and 2 and turns off the rest.
    for (Object* star : stars->children()) star->SetActive(star->SiblingIndex() < gear.grade());
    img_equip->SetActive(gear.IsEquipped());
    tgl_circle->SetActive(gear.CanMerge());
    txt_level->set_text(Format("Lv.{0}", gear.item().level()));
    txt_count->set_text(gear.CountText());
    txt_level->object().opacity = txt_count->object().opacity = owned ? 1 : kUnlitText;
}

void GearIcon::Darken() {
    // Changes only the colour, so the sprite must already be set.
    img_icon->color = kSilhouette;
}

}  // namespace ember
