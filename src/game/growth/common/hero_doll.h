// The doll of the hero in the player's costume that stands on a growth tab and cheers at every purchase.
#pragma once

#include "game/battle/actors/rir.h"
#include "game/core/pool_assistant.h"

namespace ember {

class HeroDoll {
public:
    // Takes one from the pool and stands it at the origin of `parent`, in that costume or else the worn one.
    void Show(Object& parent, int costume_id = 0);
    // Gives it back to the pool.
    void Hide();
    void Cheer();

private:
    Lease<Rir> rir_;
};

}  // namespace ember
