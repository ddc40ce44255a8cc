/*
 * Stores an item's level and copies, queues its column while a copy is held, and works out bonuses
 * from both rows and levels.
 */
#include "game/items/equipment_item.h"

namespace ember {

void EquipmentItem::set_level(int level) {
    level_ = level;
    QueueIfHeld();
}

void EquipmentItem::set_real_count(int count) {
    // Stored before the check below, so the first copy, going from 0 to 1, is already queued.
    real_count_ = std::max(0, count);
    QueueIfHeld();
}

void EquipmentItem::Reset() {
    set_level(1);
    set_real_count(0);
}

double EquipmentItem::GetAbility(const ParameterDesign& row, int level) const {
    return EquipmentBonus(row, level < 0 ? *level_ : level);
}

double EquipmentItem::AbilityAmong(const ParameterRows& rows, ParameterID type, int level) const {
    const ParameterDesign* row = FirstOfType(rows, type);
    // A type that the rows lack gives a bonus of 0.
    return row ? GetAbility(*row, level) : 0;
}

void EquipmentItem::QueueIfHeld() const {
    if (retention()) Queue();
}

}  // namespace ember
