// The agit's half of what the other features ask of the modes.
#include "game/modes/agit/agit_pages.h"
#include "game/modes/agit/agit_records.h"
#include "game/modes/entry.h"
#include "game/ui/ui_assistant.h"

namespace ember {
namespace {

Routine OpenWhenLoaded() {
    co_await LoadAgitRecords();
    OpenWith<BrotherAgitPage, BrotherAgitController>(SafeAreaType::front_safe_area);
}

RoutineHandle opening;

}  // namespace

void OpenBrotherAgit() {
    if (!opening.running()) opening = UIAssistant::main().Start(OpenWhenLoaded());
}

}  // namespace ember
