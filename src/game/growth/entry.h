// What the other features ask of the growth page.
#pragma once

#include "engine/scene/ref.h"

namespace ember {

class Page;

// For the tab bar. The page opens on the tab that it showed last.
Ref<Page> OpenUpgradePage();

// The growth page's tabs, in its order.
enum class UpgradeTab { information, levelup };

// Shows that tab of the open growth page. Nothing happens while it is closed.
void ChooseUpgradeTab(UpgradeTab tab);

}  // namespace ember
