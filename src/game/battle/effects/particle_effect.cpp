/*
 * Plays a pooled burst of particles at a point of the world. Show emits, places and starts it;
 * OnLoad gathers the particle systems below it, which Launch restarts and IsComplete watches.
 */
#include "game/battle/effects/particle_effect.h"

#include "base/random.h"
#include "engine/scene/template_registry.h"
#include "game/battle/on_field.h"
#include "game/core/content_sound.h"

namespace ember {
namespace {

const ComponentClass<ParticleEffect> kClass;

}  // namespace

ParticleEffect* ParticleEffect::Show(const std::string& name, Vec2 point, Object* parent) {
    auto* effect = PoolAssistant::main().Emit<ParticleEffect>(
        name, parent ? *parent : *SessionAssistant::main().contents_folder);
    if (!effect) return nullptr;
    effect->object().SetWorldPosition(point);
    // The effect is placed first, so that no particle starts at the spot of an earlier use.
    effect->Play();
    return effect;
}

void ParticleEffect::OnLoad(const TemplateNode&) {
    for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>(true)) systems_.push_back(system);
}

void ParticleEffect::Launch() {
    if (const auto* sound = object().Get<ContentSound>()) sound->Play("destroying");
    PlayClip("effect");
    for (const Ref<ParticleSystem>& system : systems_) {
        // A fresh seed before Play keeps a reused effect from repeating its last pattern.
        system->seed = Random::Shared().Next();
        system->Play();
    }
}

bool ParticleEffect::IsComplete() {
    // Both must have ended: a short clip doesn't cut off particles that are still in the air, nor
    // the other way round.
    return !IsClipPlaying() &&
           std::ranges::none_of(systems_, [](const auto& system) { return system->playing(); });
}

}  // namespace ember
