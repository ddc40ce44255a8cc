#pragma once

#include "engine/animation/clip_player.h"

namespace ember {

// The named clips of a page, an effect or an actor.
using ContentAnimator = ClipPlayer;

}  // namespace ember
