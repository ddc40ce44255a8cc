#pragma once

#include "game/battle/actors/zodo_controller.h"

namespace ember {

// The mech of the brother modes: it follows the hero's target and, once it is within reach, rolls for one
// blow at it, which strikes every enemy.
class FollowingMechController final : public ZodoController {
public:
    FollowingMechController() { attack_distance = 3; }

    Routine Playing(Zodo& mech) override;
};

}  // namespace ember
