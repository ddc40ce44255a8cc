#pragma once

#include <algorithm>
#include <string>

#include "game/items/bonus.h"
#include "game/server/change_log.h"

namespace ember {

// Which of a weapon's three lists of bonuses is meant.
enum class WeaponAbilityType { equip = 0, retention = 1, maxup = 2 };

// What weapons, rings and pendants share. While at least one copy is held, every change queues the item's
// column. Wherever a level is asked for, a negative one means the item's own.
class EquipmentItem {
public:
    explicit EquipmentItem(int id) : id(id) {}
    virtual ~EquipmentItem() = default;

    const int id;

    int level() const { return level_; }
    void set_level(int level);
    // Copies held, and of those the ones to spare.
    int real_count() const { return real_count_; }
    void set_real_count(int count);
    int count() const { return std::max(0, real_count_ - 1); }
    bool retention() const { return real_count_ >= 1; }
    virtual void Reset();

    // The name and the text of the item's column.
    virtual std::string key() const = 0;
    virtual std::string serialize() const = 0;

    double GetAbility(const ParameterDesign& row, int level = -1) const;
    static std::string GetAbilityName(ParameterID type) { return ParameterName(type); }
    virtual std::string GetAbilityText(ParameterID type, WeaponAbilityType ability_type,
                                       AbilityValueType value_type, int level = -1) const = 0;

protected:
    double AbilityAmong(const ParameterRows& rows, ParameterID type, int level) const;
    void QueueIfHeld() const;

private:
    virtual void Queue() const = 0;

    Saved<int> level_ = 1;
    Saved<int> real_count_ = 0;
};

}  // namespace ember
