#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ember {

class AccessoryItem;
class EquipmentItem;
class WeaponItem;

// Where the hero wears a piece of gear, in the order of the equipment page's tabs.
enum class GearSlot { left_weapon, right_weapon, ring, pendant };

// One weapon, ring or pendant, owned or not, with what the three kinds have in common. It only names the
// player's record, so a page may keep it for as long as it likes.
struct Gear {
    static Gear Of(const WeaponItem& weapon);
    static Gear Of(const AccessoryItem& accessory);
    // Everything that fits the slot, by ascending id.
    static std::vector<Gear> AllFor(GearSlot slot);
    // What the automatic equip would put on: the owned piece with the highest id, unless that is worn.
    static std::optional<Gear> BetterFor(GearSlot slot);

    bool IsWeapon() const { return slot == GearSlot::left_weapon || slot == GearSlot::right_weapon; }
    EquipmentItem& item() const;
    int grade() const;
    int mix_count() const;
    int last_level() const;
    bool IsEquipped() const;
    bool CanBeEquipped() const;
    // Spare copies enough for one merge, for a piece that merges into another.
    bool CanMerge() const;

    std::string IconName() const;
    std::string Name() const;
    // The spare copies, over the number that make one of the next piece.
    std::string CountText() const;

    GearSlot slot{};
    int id = 0;
};

}  // namespace ember
