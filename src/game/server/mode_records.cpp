/*
 * Binds each special mode's record to its table. The destructors are defined here, where the
 * statistics' header is included, because destroying the members needs their complete types.
 */
#include "game/server/mode_records.h"

#include "game/items/mode_statistics.h"

namespace ember {

// The statistic is made together with the record, so its accessors can dereference it from the
// start.
PlayerBrother::PlayerBrother()
    : TableRecord(PlayerTable::user_brother),
      brother_dungeon_statistic_(std::make_unique<BrotherDungeonStatistic>()) {}

PlayerBrother::~PlayerBrother() = default;
PlayerDefence::PlayerDefence() : TableRecord(PlayerTable::user_defence) {}
PlayerDefence::~PlayerDefence() = default;
PlayerAgit::PlayerAgit() : TableRecord(PlayerTable::user_agit) {}
PlayerAgit::~PlayerAgit() = default;
PlayerHugeBoss::PlayerHugeBoss() : TableRecord(PlayerTable::user_hugeboss) {}
PlayerHugeBoss::~PlayerHugeBoss() = default;
PlayerDamageDungeon::PlayerDamageDungeon() : TableRecord(PlayerTable::user_damagedungeon) {}
PlayerDamageDungeon::~PlayerDamageDungeon() = default;

}  // namespace ember
