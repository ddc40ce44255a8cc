// Defence's half of what the other features ask of the modes.
#include <algorithm>

#include "game/modes/defence/defence_pages.h"
#include "game/modes/entry.h"
#include "game/ui/ui_assistant.h"

namespace ember {

void OpenDefence() {
    OpenWith<DefenceLevelSelectPage, DefenceLevelSelectController>(SafeAreaType::middle_safe_area);
}

void OpenDefenceAt(int level_index) {
    OpenWith<DefenceLevelSelectPage, DefenceLevelSelectController>(
        SafeAreaType::front_safe_area,
        [level_index](DefenceLevelSelectPage& page) { page.selector->index = std::max(0, level_index); });
}

}  // namespace ember
