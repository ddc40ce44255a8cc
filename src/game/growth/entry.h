// What the other features ask of the growth page.
#pragma once

#include "engine/scene/ref.h"

namespace ember {

class Page;

// For the tab bar. The page opens on the tab that it showed last.
Ref<Page> OpenUpgradePage();
// Switches the tab bar to the growth page, and that to its level-up tab.
void GoToLevelup();

}  // namespace ember
