// What the other features ask of the growth page.
#pragma once

#include "engine/scene/ref.h"

namespace ember {

class Page;

// For the tab bar. The page opens on the tab that it showed last.
Ref<Page> OpenUpgradePage();

}  // namespace ember
