// The raid's half of what the other features ask of the modes.
#include "game/modes/entry.h"
#include "game/modes/huge_boss/huge_boss_pages.h"
#include "game/modes/huge_boss/huge_boss_records.h"
#include "game/ui/ui_assistant.h"

namespace ember {
namespace {

Routine OpenWhenLoaded() {
    co_await LoadHugeBossRecords();
    OpenWith<HugeBossLevelSelectPage, HugeBossLevelSelectController>(SafeAreaType::front_safe_area);
}

RoutineHandle opening;

}  // namespace

void OpenHugeBoss() {
    if (!opening.running()) opening = UIAssistant::main().Start(OpenWhenLoaded());
}

}  // namespace ember
