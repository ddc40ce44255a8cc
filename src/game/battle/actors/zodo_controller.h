#pragma once

#include "game/battle/actors/character.h"

namespace ember {

class ZodO;

// The mech of the main stage. Whenever the hero meets a fresh group it may strike every enemy at once, which
// also speeds the hero up.
class ZodOController : public CharacterController {
public:
    virtual void Setup(ZodO& mech);
    virtual Routine Playing(ZodO& mech);
    virtual void OnRirAttackStarted(ZodO& mech);
    void OnAttack(ZodO& mech);
    Routine Destroying(ZodO& mech);

protected:
    // Walks or idles, as the hero does.
    static void MirrorHero(ZodO& mech);
    // Plays one of the attacks to its end.
    static Wait Attack(ZodO& mech);
};

}  // namespace ember
