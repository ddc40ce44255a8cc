/*
 * Stores a growth item's level, queuing its column on each change, and derives the bonus and its
 * text from the first parameter row of the item's group.
 */
#include "game/items/growth_item.h"

namespace ember {

void GrowthItem::set_level(int level) {
    level_ = level;
    Queue();
}

const ParameterDesign& GrowthItem::parameter_design() const {
    // Looked up on first use and then kept, so parameter_link must not change its answer
    // afterwards.
    if (!parameter_design_) parameter_design_ = &FirstOfGroup(parameter_link());
    return *parameter_design_;
}

std::string GrowthItem::ability_name() const {
    return GetAbilityName();
}

double GrowthItem::GetAbility(int level) const {
    // A negative level also means the item's own, which is read through the virtual level().
    return GrowthBonus(parameter_design(), level > 0 ? level : this->level());
}

std::string GrowthItem::ValueText(double value) const {
    return BonusText(KindOf(parameter_design()), value);
}

}  // namespace ember
