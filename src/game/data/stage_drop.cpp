/*
 * Picks a kill's extra drop by subtracting each row's percent from a single roll until the
 * remainder falls below zero.
 */
#include "game/data/stage_drop.h"

#include "base/random.h"
#include "game/data/chart_assistant.h"

namespace ember {

const StageProbabilityDesign* GetStageProbability() {
    return StageDropOfRoll(Random::Shared().Integer(0, kStageDropRolls));
}

const StageProbabilityDesign* StageDropOfRoll(int roll) {
    std::int64_t remaining = roll;
    for (const StageProbabilityDesign& drop : ChartAssistant::main().stage_probability) {
        remaining -= drop.percent;
        // With percents 300 and 200, roll 299 takes the first row and roll 300 the second. A row
        // whose id is not above 0 means no drop.
        if (remaining < 0) return drop.id > 0 ? &drop : nullptr;
    }
    return nullptr;
}

}  // namespace ember
