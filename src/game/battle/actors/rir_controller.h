#pragma once

#include "game/battle/actors/rir.h"

namespace ember {

// The hero of the main stage. It walks to the first enemy and swings at it, or drills through enemies for as
// long as one sure hit kills each. It can be knocked back, but takes no damage.
class RirController : public IRirController {
public:
    void Setup(Rir& rir) override;
    Routine Playing(Rir& rir) override;
    Routine Destroying(Rir& rir) override;
    void OnAttack(Rir& rir) override;
    void OnHit(Rir& rir, double damage) override;

protected:
    // One pass of a state, which gives the next. A level with other habits replaces some of them.
    virtual Task<RirState> SessionModes(RirState state, Rir& rir);

    // Walks, at the present speed and with the present clip, to that far before the target.
    static Wait WalkTo(Rir& rir, double distance);
    static void StartRunning(Rir& rir);
    // The knock-back was dodged.
    static void ShowShield(Rir& rir, double damage);

    // One swing at the target, or a knock-back that interrupts it.
    Task<RirState> Attack(Rir& rir);
    Task<RirState> KnockBack(Rir& rir, bool spark = true);

    int attack_count_ = 0;

private:
    Task<RirState> SessionPipeline(RirState state, Rir& rir);
    Task<RirState> CheckStrike(Rir& rir);
    Task<RirState> Strike(Rir& rir);
    // Sets the kind of the next swing and gives its clip.
    const char* RollSwing();

    AttackType attack_type_ = AttackType::attack;
};

}  // namespace ember
