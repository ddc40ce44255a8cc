#pragma once

#include "game/core/content.h"
#include "game/ui/widgets/trailing_bar.h"

namespace ember {

// The health bar over a character, pooled as "MonsterGauge" and "RirGauge". It goes back to the pool by
// itself once it is empty, so its owner holds a Lease.
class Gauge final : public IContent {
public:
    // Shows it full, at the origin of its parent.
    void Reset();
    void Refresh(double current, double max);

private:
    Field<TrailingBar> bar{this, "bar"};
};

}  // namespace ember
