#pragma once

#include <string>
#include <vector>

#include "engine/render/particle_system.h"
#include "game/core/effect.h"

namespace ember {

// A burst of particles, with the clip "effect" if it has one. One that loops stays until it is killed.
class ParticleEffect final : public IEffect {
public:
    // At a point of the world, under `parent` or else on the field. None when the pool has none.
    static ParticleEffect* Show(const std::string& name, Vec2 point, Object* parent = nullptr);

private:
    void OnLoad(const TemplateNode& node) override;
    void Launch() override;
    bool IsComplete() override;

    std::vector<Ref<ParticleSystem>> systems_;
};

}  // namespace ember
