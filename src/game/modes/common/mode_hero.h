#pragma once

#include "game/battle/actors/rir_controller.h"

namespace ember {

class Gauge;

// The hero of a special mode: it has HP, wears a gauge, and dies at 0, which ends the run. It never drills
// through enemies. The modes differ only in these habits.
class ModeHeroController : public RirController {
public:
    struct Habits {
        // Walks to its target; otherwise it waits for enemies to come within reach.
        bool walks = true;
        // Takes the enemy nearest to it rather than the first one.
        bool nearest_target = false;
        // Goes straight for a swing when its target is within reach already.
        bool swings_from_reach = false;
        // Takes its idle pose after each swing.
        bool idles_after_swing = false;
        // A blow may knock it back, as the dice say; otherwise every blow is a plain hit.
        bool knocked_back = true;
        // Being knocked back shows a spark too.
        bool spark_on_knock_back = true;
        // Tells the mech each time it begins a swing, for the mechs that strike along with it.
        bool announces_swing = false;
    };

    explicit ModeHeroController(Habits habits) : habits_(habits) {}

    void Setup(Rir& rir) override;
    void OnHit(Rir& rir, double damage) override;

protected:
    Task<RirState> SessionModes(RirState state, Rir& rir) override;

private:
    Task<RirState> WaitForTarget(Rir& rir);
    Task<RirState> Swing(Rir& rir);
    Monster* ChooseTarget() const;

    Habits habits_;
};

}  // namespace ember
