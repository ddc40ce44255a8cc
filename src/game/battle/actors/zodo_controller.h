#pragma once

#include "game/battle/actors/character.h"

namespace ember {

class Zodo;

// The mech of the main stage. Whenever the hero meets a fresh group it may strike every enemy at once, which
// also speeds the hero up.
class ZodoController : public CharacterController {
public:
    virtual void Setup(Zodo& mech);
    virtual Routine Playing(Zodo& mech);
    virtual void OnRirAttackStarted(Zodo& mech);
    void OnAttack(Zodo& mech);
    Routine Destroying(Zodo& mech);

protected:
    // Walks or idles, as the hero does.
    static void MirrorHero(Zodo& mech);
    // Plays one of the attacks to its end.
    static Wait Attack(Zodo& mech);
};

}  // namespace ember
