/*
 * Shows one of several figures at a kill, which plays its clip on the spot and then runs off along
 * the path of StrikeEffect.
 */
#include "game/battle/effects/saving_man.h"

#include "base/format.h"
#include "base/random.h"
#include "engine/scene/template_registry.h"
#include "game/battle/on_field.h"

namespace ember {
namespace {

const ComponentClass<SavingMan> kClass;

// In front of the fighters' feet.
constexpr Vec2 kStartOffset{0, -0.3};
constexpr Vec2 kRun{-7, 0};

}  // namespace

void SavingMan::Show(Vec2 point) {
    const std::string name = Format("Savingman{0:00}", Random::Shared().Integer(1, 4));
    if (auto* figure = EmitOnField<SavingMan>(name, point + kStartOffset)) figure->Play();
}

Routine SavingMan::Logic() {
    PlayClip("appear");
    co_await Until([this] { return !IsClipPlaying(); });
    PlayClip("move");
    // "move" isn't awaited, so it plays during the run. Speed counts paths a second: at 0.5 the 7
    // units take two seconds.
    co_await FlyTo(object().WorldPosition() + kRun, {0, 1});
}

}  // namespace ember
