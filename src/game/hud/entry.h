// What the other features ask of the main screen.
#pragma once

#include <optional>

#include "engine/routine/routine.h"
#include "game/ui/page.h"

namespace ember {

// Opens the HUD and the tab bar, and waits until they are open. One that cannot be made is logged and passed
// over.
Routine OpenMainScreen();

// The tabs of the bar under the fight, in its order. Each is found by name: tab_ and the name.
enum class MainTab { upgrade, workout, inventory, equipment, costume, zodo, tierup };

// As a tap on the tab would: its page opens unless it is open already. Nothing happens while the bar is
// closed.
void SwitchMainTab(MainTab tab);

// The height in the world of the HUD's chat anchor, while the main stage's HUD is there.
std::optional<double> ChatAnchorHeight();

// The pages that show the player's abilities.
enum class AbilitySource { weapon, art, costume };

Ref<Page> OpenAccountInformation();
// The bonuses that come from one growth feature.
Ref<Page> OpenAbilityDetail(AbilitySource source);

}  // namespace ember
