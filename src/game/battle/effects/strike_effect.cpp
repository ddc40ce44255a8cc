/*
 * Reads the ranges of speed and bow from the template and flies an effect along a curve, with a
 * fresh draw from both for each flight.
 */
#include "game/battle/effects/strike_effect.h"

#include "base/random.h"
#include "engine/scene/template_node.h"
#include "engine/scene/time.h"

namespace ember {

FloatRange StrikeEffect::ReadRange(const TemplateNode& node, const char* attribute) {
    const Vec2 ends = node.Vector(attribute);
    return {static_cast<float>(ends.x), static_cast<float>(ends.y)};
}

void StrikeEffect::OnLoad(const TemplateNode& node) {
    speed_ = ReadRange(node, "speed");
    bow_ = ReadRange(node, "bow");
    // At speed 0 the loop in FlyTo would never end. Both ends are checked, since a range may be
    // written in either order.
    if (std::min(speed_.min, speed_.max) <= 0) node.Fail("the speed must be above 0");
}

Routine StrikeEffect::FlyTo(Vec2 target, Vec2 side) {
    const double speed = Random::Shared().Real(speed_.min, speed_.max);
    const Vec2 offset = side * Random::Shared().Real(bow_.min, bow_.max);
    const Vec2 start = object().WorldPosition();
    for (double left = 1; left > 0;) {
        co_await NextFrame();
        left = std::max(left - Time::main().delta * speed, 0.0);
        // The bend adds up to offset * left * (1 - left): nothing at either end, and at most a
        // quarter of the offset, halfway.
        object().SetWorldPosition(Lerp(target + offset * left, start, left));
    }
}

}  // namespace ember
