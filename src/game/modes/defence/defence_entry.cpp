// Defence's half of what the other features ask of the modes.
#include "game/modes/defence/defence_pages.h"
#include "game/modes/entry.h"
#include "game/ui/ui_assistant.h"

namespace ember {

void OpenDefence() {
    OpenWith<DefenceLevelSelectPage, DefenceLevelSelectController>(SafeAreaType::middle_safe_area);
}

}  // namespace ember
