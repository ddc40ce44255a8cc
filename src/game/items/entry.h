// The pages that show the player's abilities.
#pragma once

#include "game/ui/page.h"

namespace ember {

enum class AbilitySource { weapon, art, costume };

Ref<Page> OpenAccountInformation();
// The bonuses that come from one growth feature.
Ref<Page> OpenAbilityDetail(AbilitySource source);

}  // namespace ember
