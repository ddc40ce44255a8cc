// The den's half of what the other features ask of the modes.
#include "game/modes/brother_dungeon/brother_dungeon_pages.h"
#include "game/modes/entry.h"
#include "game/ui/ui_assistant.h"

namespace ember {

void OpenBrotherDungeon() {
    OpenWith<BrotherDungeonPage, BrotherDungeonController>(SafeAreaType::front_safe_area);
}

}  // namespace ember
