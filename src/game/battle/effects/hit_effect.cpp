/*
 * Shows a spark at a random spot close to the point of a blow.
 */
#include "game/battle/effects/hit_effect.h"

#include "base/format.h"
#include "base/random.h"
#include "game/battle/effects/particle_effect.h"

namespace ember {

void HitEffect::Show(Vec2 point, bool critical) {
    constexpr double kScatter = 0.3;
    Random& random = Random::Shared();
    const int look = critical ? 3 : random.Integer(1, 3);
    // The root spreads the sparks evenly over the disc instead of crowding its centre: a draw of
    // 0.25 gives half the radius, 0.15.
    const double radius = kScatter * std::sqrt(random.Real());
    const double angle = Radians(random.Real(0, 360));
    ParticleEffect::Show(Format("HitEffect_{0:00}", look),
                         point + Vec2(std::cos(angle), std::sin(angle)) * radius);
}

}  // namespace ember
