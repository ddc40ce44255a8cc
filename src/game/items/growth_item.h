#pragma once

#include <string>

#include "game/items/bonus.h"
#include "game/server/change_log.h"

namespace ember {

// Something the player levels up for the bonus of one parameter. Level 0 means not owned. Wherever a level is
// asked for, 0 means the item's own.
class GrowthItem {
public:
    explicit GrowthItem(int id) : id(id) {}
    virtual ~GrowthItem() = default;

    const int id;

    virtual int level() const { return level_; }
    void set_level(int level);
    bool retention() const { return level() > 0; }

    const ParameterDesign& parameter_design() const;
    virtual std::string ability_name() const;
    std::string GetAbilityName() const { return ParameterName(TypeOf(parameter_design())); }

    virtual double GetAbility(int level = 0) const;
    // The text of the bonus at a level, and of a bonus given as a value.
    std::string GetAbilityText(int level = 0) const { return ValueText(GetAbility(level)); }
    std::string GetAbilityText(double value) const { return ValueText(value); }

protected:
    virtual std::string ValueText(double value) const;

private:
    virtual int parameter_link() const = 0;
    // Queues the item's column after its level changed.
    virtual void Queue() const = 0;

    Saved<int> level_ = 0;
    mutable const ParameterDesign* parameter_design_ = nullptr;
};

}  // namespace ember
