#pragma once

#include <array>
#include <string>

#include "game/data/rows/tier_rows.h"
#include "game/items/bonus.h"
#include "game/server/change_log.h"
#include "game/server/reading.h"

namespace ember {

class TypedColumn;

// One slot of a contest: a drawn ability with a fixed bonus, or empty (id 0).
class ContestAbilityItem {
public:
    int id() const { return id_; }
    void Reset(int id);

    // Both are null for an empty slot.
    const ContestAbilityDesign* design() const;
    const ParameterDesign* parameter_design() const;
    // Whether it has the highest grade.
    bool is_max() const;

    double GetAbility() const;
    // Without the value's sign, which is the phrase's to give.
    std::string GetAbilityText() const { return GetAbilityText(GetAbility()); }
    std::string GetAbilityText(double value) const;

private:
    int id_ = 0;
    mutable const ParameterDesign* parameter_design_ = nullptr;
};

// A contest, which opens at a tier grade and holds three drawn abilities. Changing the slots queues the
// contest's column in user_contest.
class ContestItem {
public:
    using Slots = std::array<ContestAbilityItem, 3>;

    explicit ContestItem(int id) : id(id) {}

    const int id;
    const Slots& ability() const { return ability_; }
    void set_ability(const Slots& slots);

    // Empties the three slots.
    void Reset() { set_ability({}); }
    std::string key() const;
    const ContestDesign& design() const;
    bool contest_able() const;

    // The text of the column "c_{id}": the three ids in slot order.
    std::string Serialize() const;
    // Throws BadColumn, changing nothing, unless the text holds three ids that are 0 or known abilities.
    void Deserialize(Reading, const TypedColumn& text);

private:
    Slots ability_;
};

}  // namespace ember
