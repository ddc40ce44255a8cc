#pragma once

#include "game/data/ids/costume_id.h"
#include "game/data/rows/hero_rows.h"
#include "game/items/growth_item.h"

namespace ember {

// A costume of the hero. Its bonus counts whether it is worn or not.
class CostumeItem final : public GrowthItem {
public:
    explicit CostumeItem(CostumeID id) : GrowthItem(static_cast<int>(id)) {}

    std::string key() const;
    const CostumeDesign& costume_design() const;
    bool is_max_level() const { return level() >= costume_design().max_level; }
    // Cores for the next level; 0 at the last one.
    double core_price() const;

    // Unlike the other items, a costume gives 0 for a negative level.
    double GetAbility(int level = 0) const override;

private:
    std::string ValueText(double value) const override;
    int parameter_link() const override { return costume_design().link_param; }
    void Queue() const override;
};

}  // namespace ember
