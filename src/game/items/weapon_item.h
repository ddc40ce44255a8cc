#pragma once

#include <array>
#include <optional>

#include "game/data/rows/weapon_rows.h"
#include "game/items/equipment_item.h"
#include "game/server/change_log.h"

namespace ember {

// One weapon of the player's collection. Each limit-break ("max-up") raises its level cap.
class WeaponItem final : public EquipmentItem {
public:
    using EquipmentItem::EquipmentItem;

    int maxup() const { return maxup_; }
    void set_maxup(int maxup);
    void Reset() override;
    std::string key() const override;
    std::string serialize() const override;

    const WeaponDesign& weapon_design() const;
    const WeaponLevelDesign& levelup_design() const;
    const WeaponMaxUpDesign& maxup_design() const;
    // The price factors of the current level; null when the table has none.
    const WeaponCTDesign* ct_design() const;

    // The two prices of the next level.
    double levelup_price_01() const;
    double levelup_price_02() const;

    // The cap at the current limit-break, and after the last one.
    int limit_level() const;
    int last_level() const;
    bool IsCompleteMaxup() const;
    bool MaxupAble() const;
    double maxup_price_01() const;
    double maxup_price_02() const;

    const ParameterRows& parameter_designs(WeaponAbilityType list) const;

    std::string GetAbilityText(ParameterID type, WeaponAbilityType ability_type, AbilityValueType value_type,
                               int level = -1) const override;

private:
    void Queue() const override;
    double LevelupPrice(double WeaponLevelDesign::* base, double WeaponCTDesign::* factor) const;
    double MaxupPrice(const std::vector<double>& prices) const;

    Saved<int> maxup_ = 0;
    mutable const WeaponMaxUpDesign* maxup_design_ = nullptr;
    mutable std::optional<std::array<ParameterRows, 3>> parameter_designs_;
};

}  // namespace ember
