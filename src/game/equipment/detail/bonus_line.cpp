/*
 * Builds the text lines for a piece's bonuses and draws each in a list cell. The two Of functions
 * walk the rows of a weapon or an accessory and pass them to Describe, which picks the two values
 * to compare. An empty string means that a side has nothing to show, and the cell hides that text
 * and the arrow with it.
 */
#include "game/equipment/detail/bonus_line.h"

#include "game/items/accessory_item.h"
#include "game/items/weapon_item.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<BonusLineCell> kClass;

// `reach` is the highest level that the player can raise the piece to.
BonusLine Describe(const EquipmentItem& item, WeaponAbilityType type, const ParameterDesign& row, int reach) {
    const auto at = [&](int level) { return item.GetAbilityText(TypeOf(row), type, KindOf(row), level); };
    const std::string name = EquipmentItem::GetAbilityName(TypeOf(row));
    // Without an owned piece there is no current level, so the left side holds a caption and the
    // right side the value at reach.
    if (!item.retention()) return {type, name, Phrase("UI/count/max"), at(reach)};
    // At level 5 with a reach of 10 this gives the values for 5 and 6; at level 10 the right side
    // is empty.
    return {type, name, at(item.level()), item.level() < reach ? at(item.level() + 1) : ""};
}

}  // namespace

std::vector<BonusLine> BonusLine::Of(const WeaponItem& weapon) {
    using enum WeaponAbilityType;
    std::vector<BonusLine> lines;
    for (const WeaponAbilityType type : {equip, retention, maxup}) {
        for (const ParameterDesign* row : weapon.parameter_designs(type)) {
            if (type == maxup && weapon.maxup() <= 0) {
                lines.push_back({type, WeaponItem::GetAbilityName(TypeOf(*row)), "",
                                 Phrase("UI/weapon/popup/stat/maxup_msg")});
                // Leaves only the inner loop, at its first row, so a weapon without a limit-break
                // gets one hint however many maxup rows it has.
                break;
            }
            lines.push_back(Describe(weapon, type, *row, weapon.last_level()));
        }
    }
    return lines;
}

std::vector<BonusLine> BonusLine::Of(const AccessoryItem& accessory) {
    // Each upgrade try may raise it a level, up to the last.
    const int reach = accessory.last_level();
    std::vector<BonusLine> lines;
    for (const ParameterDesign* row : accessory.parameter_designs()) {
        lines.push_back(Describe(accessory, WeaponAbilityType::equip, *row, reach));
    }
    return lines;
}

void BonusLineCell::UpdateContent(const BonusLine& line) {
    // Tags are matched by position, so their order in the scene must follow the values of
    // WeaponAbilityType.
    for (Object* tag : tags->children()) tag->SetActive(tag->SiblingIndex() == static_cast<int>(line.type));
    txt_ability->set_text(line.name);
    txt_before->set_text(line.before);
    txt_before->SetVisible(!line.before.empty());
    txt_after->set_text(line.after);
    txt_after->SetVisible(!line.after.empty());
    img_arrow->SetActive(!line.before.empty() && !line.after.empty());
}

}  // namespace ember
