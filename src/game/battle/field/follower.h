#pragma once

#include "game/core/assistant.h"

namespace ember {

// The rig that carries the cameras along with the hero.
class Follower final : public IAssistant<Follower> {
public:
    // Here the level starts afresh from the origin, long before positions would lose their precision.
    static constexpr double kEndOfField = 99000;

    // For levels that are seen from one spot.
    bool stop = false;

private:
    void OnLateUpdate() override;
};

}  // namespace ember
