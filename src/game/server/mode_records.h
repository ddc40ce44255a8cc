// The special modes' records, each the type of its table (table_record.h).
#pragma once

#include <memory>

#include "game/server/record_map.h"
#include "game/server/record_types.h"
#include "game/server/table_record.h"

namespace ember {

// Holds a single statistic, where the other records here keep a map of entries by number.
class PlayerBrother : public TableRecord {
public:
    PlayerBrother();
    // Declared here and defined in the source file, because std::unique_ptr can only delete a
    // complete type.
    ~PlayerBrother();

    BrotherDungeonStatistic& brother_dungeon_statistic() { return *brother_dungeon_statistic_; }
    const BrotherDungeonStatistic& brother_dungeon_statistic() const { return *brother_dungeon_statistic_; }

private:
    // Set by the constructor and not replaceable through this class, which is why both accessors
    // dereference it without a test.
    std::unique_ptr<BrotherDungeonStatistic> brother_dungeon_statistic_;
};

class PlayerDefence : public TableRecord {
public:
    PlayerDefence();
    ~PlayerDefence();

    RecordMap<int, DefenceStatistic> defence_sessions;
};

class PlayerAgit : public TableRecord {
public:
    PlayerAgit();
    ~PlayerAgit();

    RecordMap<int, AgitStatistic> agit_sessions;
};

// Entries are keyed by a plain int, as in the other session maps, and live exactly as long as the
// record.
class PlayerHugeBoss : public TableRecord {
public:
    PlayerHugeBoss();
    ~PlayerHugeBoss();

    RecordMap<int, HugeBossStatistic> huge_boss_sessions;
};

class PlayerDamageDungeon : public TableRecord {
public:
    PlayerDamageDungeon();
    ~PlayerDamageDungeon();

    RecordMap<int, DamageDungeonItem> damage_dungeon_items;
};

}  // namespace ember
