/*
 * Eases a companion towards its place behind the hero and caps how far it may lag.
 */
#include "game/battle/actors/trailing.h"

#include "game/battle/rule/rule.h"

namespace ember {

void TrailHero(Object& companion, double distance, double height, double share) {
    constexpr double kLongestLag = 1;
    const IRule* rule = IRule::Current();
    if (!rule || !rule->rir) return;
    const Vec2 place(rule->rir->object().WorldPosition().x - distance, height);
    const Vec2 next = Lerp(companion.WorldPosition(), place, std::clamp(share, 0.0, 1.0));
    // With the place at x = 10, a companion eased only to 7 is put at 9.
    companion.SetWorldPosition({std::max(next.x, place.x - kLongestLag), next.y});
}

}  // namespace ember
