#pragma once

#include "game/data/rows/curve_rows.h"
#include "game/data/rows/tier_rows.h"
#include "game/items/growth_item.h"
#include "game/server/change_log.h"

namespace ember {

// The hero's tier. Each grade grants fixed attack and HP multiples and lifts the cap of the tier abilities.
class TierupItem {
public:
    int grade() const { return grade_; }
    void set_grade(int grade);
    void Reset() { set_grade(0); }

    static int max_grade();
    bool complete() const { return grade_ >= max_grade(); }
    // The row of the grade to reach next, which also holds the present cap.
    const TierupDesign& design() const;
    int limit_ability_level() const { return design().max_ability_level; }
    bool upgradde_able() const;

    double GetAbility(ParameterID type) const { return GetAbility(type, grade_); }
    static double GetAbility(ParameterID type, int grade);

private:
    int next_grade() const;

    Saved<int> grade_ = 0;
};

// A tier ability, raised with feathers.
class TierupAbilityItem final : public GrowthItem {
public:
    using GrowthItem::GrowthItem;

    std::string key() const;
    const TierupAbilityDesign& design() const;
    // Below the tier's cap, and at the ability's own.
    bool upgrade_able() const;
    bool is_max() const { return level() >= design().max_level; }
    // Null when the next level has no cost row; it then costs the base price.
    const TierupCTDesign* ct_design() const;
    double price() const;

private:
    std::string ValueText(double value) const override;
    int parameter_link() const override { return design().link_param; }
    void Queue() const override;
};

}  // namespace ember
