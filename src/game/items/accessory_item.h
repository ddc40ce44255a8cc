#pragma once

#include <optional>

#include "game/data/rows/accessory_rows.h"
#include "game/items/equipment_item.h"

namespace ember {

// One ring or pendant of the player's collection.
class AccessoryItem final : public EquipmentItem {
public:
    using EquipmentItem::EquipmentItem;
    using EquipmentItem::GetAbility;

    std::string key() const override;
    std::string serialize() const override;

    const AccessoryDesign& accessory_design() const;
    // The chance and the material of the next upgrade; null when the grade has no row for this level.
    const AccessoryUpgradeDesign* upgrade_design() const;
    int last_level() const;
    bool IsComplete() const { return level() >= last_level(); }

    const ParameterRows& parameter_designs() const;
    double GetAbility(ParameterID type, int level = -1) const;
    // An accessory has a single list, so `ability_type` makes no difference.
    std::string GetAbilityText(ParameterID type, WeaponAbilityType ability_type, AbilityValueType value_type,
                               int level = -1) const override;

private:
    void Queue() const override;

    mutable int last_level_ = 0;
    mutable std::optional<ParameterRows> parameter_designs_;
};

}  // namespace ember
