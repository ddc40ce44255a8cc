#pragma once

#include "engine/scene/object.h"

namespace ember {

// Moves a companion `share` of the way to its place, `distance` behind the hero and at that height. It never
// falls more than a unit further behind. Nothing happens while there is no hero.
void TrailHero(Object& companion, double distance, double height, double share);

}  // namespace ember
