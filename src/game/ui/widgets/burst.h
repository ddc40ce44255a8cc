#pragma once

#include "engine/animation/clip_player.h"
#include "engine/render/particle_system.h"
#include "engine/scene/field.h"

namespace ember {

// A flash and a shower of stars on a page, for something that has just grown: <Burst name="burst"/>. The
// field's effects cannot serve there, as they are drawn beneath the interface.
class Burst final : public Component {
public:
    void Play();

private:
    Field<ClipPlayer> flash{this, ""};
    Field<ParticleSystem> stars{this, "stars"};
};

}  // namespace ember
