// What the hero and the mech own and grow: the weapons, the accessories, the arts, the skills, the costumes,
// the mech, the tier and the contests, each the type of its table (table_record.h).
#pragma once

#include <map>
#include <memory>

#include "game/server/record_map.h"
#include "game/server/record_types.h"
#include "game/server/table_record.h"

namespace ember {

class PlayerWeapons : public TableRecord {
public:
    PlayerWeapons();
    ~PlayerWeapons();

    RecordMap<int, WeaponItem> weapon_inventory;
    WeaponItem& operator[](int weapon_id);
    int left_weapon_id() const { return left_weapon_id_; }
    void set_left_weapon_id(int id);
    int right_weapon_id() const { return right_weapon_id_; }
    void set_right_weapon_id(int id);
    int weapon_grade() const { return weapon_grade_; }
    void set_weapon_grade(int grade);
    int weapon_exp() const;

    static TableParam FirstRow();

private:
    static constexpr int kFirstLeftWeapon = 1101;
    static constexpr int kFirstRightWeapon = 2101;

    Saved<int> left_weapon_id_ = kFirstLeftWeapon;
    Saved<int> right_weapon_id_ = kFirstRightWeapon;
    // Each mastery ladder stands at grade 0 until its first grade is bought.
    Saved<int> weapon_grade_ = 0;
};

// Rings and pendants.
class PlayerAccessories : public TableRecord {
public:
    PlayerAccessories();
    ~PlayerAccessories();

    RecordMap<int, AccessoryItem> accessory_inventory;
    AccessoryItem& GetAccessory(int id);
    int ring_id() const { return ring_id_; }
    void set_ring_id(int id);
    int pendant_id() const { return pendant_id_; }
    void set_pendant_id(int id);
    int ring_grade() const { return ring_grade_; }
    void set_ring_grade(int grade);
    int pendant_grade() const { return pendant_grade_; }
    void set_pendant_grade(int grade);
    int ring_exp() const;
    int pendant_exp() const;

    static TableParam FirstRow();

private:
    static constexpr int kFirstRing = 3001001;
    static constexpr int kFirstPendant = 4001001;

    Saved<int> ring_id_ = kFirstRing;
    Saved<int> pendant_id_ = kFirstPendant;
    // Each mastery ladder stands at grade 0 until its first grade is bought.
    Saved<int> ring_grade_ = 0;
    Saved<int> pendant_grade_ = 0;
};

class PlayerArts : public TableRecord {
public:
    PlayerArts();
    ~PlayerArts();

    RecordMap<ArtID, ArtItem> art_inventory;
    ArtItem& operator[](ArtID id);
};

class PlayerSkills : public TableRecord {
public:
    PlayerSkills();
    ~PlayerSkills();

    RecordMap<SkillID, SkillItem> skill_inventory;
    SkillItem& operator[](SkillID id);
};

class PlayerCostumes : public TableRecord {
public:
    PlayerCostumes();
    ~PlayerCostumes();

    RecordMap<CostumeID, CostumeItem> costume_inventory;
    CostumeItem& operator[](CostumeID id);

    static TableParam FirstRow();
};

// The mech.
class PlayerZodo : public TableRecord {
public:
    PlayerZodo();
    ~PlayerZodo();

    // The parts that loading found; a part is owned or not.
    const std::map<PartsID, bool>& parts_inventory() const { return parts_inventory_; }
    bool operator[](PartsID id) const;
    void Set(PartsID id, bool owned);
    bool OwnsEveryPart() const;  // of those in `parts_inventory`, which loading fills
    void ForgetParts(Reading) { parts_inventory_.clear(); }
    RecordMap<ZodoSkillID, ZodoSkillItem> zodo_skill_inventory;
    RecordMap<ZodoCostumeID, ZodoCostumeItem> zodo_costume_inventory;
    ZodoSkillItem& operator[](ZodoSkillID id);
    ZodoCostumeItem& operator[](ZodoCostumeID id);
    ZodoMaxupItem& zodo_maxup_item() { return *zodo_maxup_item_; }
    const ZodoMaxupItem& zodo_maxup_item() const { return *zodo_maxup_item_; }
    int zodo_costume_id() const { return zodo_costume_id_; }
    void set_zodo_costume_id(int id);

    static TableParam FirstRow();

private:
    std::map<PartsID, bool> parts_inventory_;
    std::unique_ptr<ZodoMaxupItem> zodo_maxup_item_;
    Saved<int> zodo_costume_id_ = 1;
};

class PlayerTier : public TableRecord {
public:
    PlayerTier();
    ~PlayerTier();

    TierupItem& tier() { return *tier_; }
    const TierupItem& tier() const { return *tier_; }
    RecordMap<int, TierupAbilityItem> tier_ability;

private:
    std::unique_ptr<TierupItem> tier_;
};

class PlayerContests : public TableRecord {
public:
    PlayerContests();
    ~PlayerContests();

    RecordMap<int, ContestItem> contests;
};

}  // namespace ember
