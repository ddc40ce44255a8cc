#pragma once

#include "game/data/ids/skill_id.h"
#include "game/data/rows/hero_rows.h"
#include "game/items/growth_item.h"

namespace ember {

// One of the hero's active skills.
class SkillItem final : public GrowthItem {
public:
    explicit SkillItem(SkillID id) : GrowthItem(static_cast<int>(id)) {}

    // Whether the skill page shows its cell unfolded.
    bool is_opened = false;

    std::string key() const;
    const SkillDesign& skill_design() const;
    // Learnt, or never locked.
    bool is_active() const;
    bool max_level() const { return level() >= skill_design().max_level; }
    bool complete_condition() const;
    std::string condition_text() const;

    std::string ability_name() const override;
    double ability() const { return is_active() ? GetAbility() : 0; }
    double GetPrice(int start_level, int last_level) const;

private:
    int parameter_link() const override { return skill_design().link_param; }
    void Queue() const override;
};

}  // namespace ember
