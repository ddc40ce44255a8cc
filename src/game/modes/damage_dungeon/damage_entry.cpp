// The damage dungeon's half of what the other features ask of the modes.
#include "game/modes/damage_dungeon/damage_records.h"
#include "game/modes/entry.h"
#include "game/ui/ui_assistant.h"

namespace ember {
namespace {

RoutineHandle opening;

}  // namespace

void OpenDamageDungeon() {
    if (!opening.running()) opening = UIAssistant::main().Start(OpenWhenRanked());
}

}  // namespace ember
