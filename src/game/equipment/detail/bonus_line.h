#pragma once

#include <string>
#include <vector>

#include "engine/canvas/widgets.h"
#include "game/items/equipment_item.h"

namespace ember {

class AccessoryItem;
class WeaponItem;

// One bonus on the detail page: when it applies, and its value now and at the next level. A piece that is not
// owned shows what it gives at its last level.
struct BonusLine {
    static std::vector<BonusLine> Of(const WeaponItem& weapon);
    static std::vector<BonusLine> Of(const AccessoryItem& accessory);

    WeaponAbilityType type{};
    std::string name;
    // Either may be empty.
    std::string before;
    std::string after;
};

class BonusLineCell final : public Cell<BonusLine> {
    void UpdateContent(const BonusLine& line) override;

    // One for each WeaponAbilityType.
    Field<Object> tags{this, "tags"};
    Field<Text> txt_ability{this, "txt_ability"};
    Field<Text> txt_before{this, "txt_before"};
    Field<Object> img_arrow{this, "img_arrow"};
    Field<Text> txt_after{this, "txt_after"};
};

}  // namespace ember
