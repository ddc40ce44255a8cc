// The automatic player's beginner missions.
#pragma once

#include "tools/playtest/autoplay/hands.h"

namespace ember::playtest {

// Claims a done step from the main screen's panel, and now and then, while the step is under way, follows
// its hint to the page where it is done.
class NewbieChores {
public:
    explicit NewbieChores(Hands& hands) : hands_(hands) {}

    void Follow(double now);

private:
    Hands& hands_;
    double next_hint_ = 0;
};

}  // namespace ember::playtest
