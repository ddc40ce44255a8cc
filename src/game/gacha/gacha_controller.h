#pragma once

#include "game/core/view.h"
#include "game/gacha/gacha_request.h"

namespace ember {

// Runs every summon, of any track and payment, from the click to the end of the show. One runs at a time, and
// on the page service, so it finishes whatever becomes of the pages.
class GachaController final : public Controller {
public:
    // Answers a shortage, or shows the advertisement, or else starts the draw at once.
    void Summon(const GachaRequest& request);

    // The show is over, so the screen may now tell what was paid. It gives the track's level before the draw.
    Signal<int> completed;

private:
    void Begin(const GachaRequest& request);
    Routine ShowRewardPage(GachaRequest request);

    RoutineHandle draw_;
};

}  // namespace ember
