// The list pictures of the videos, downloaded once and kept for the game's life.
#pragma once

#include "base/signal.h"

namespace ember {

struct Sprite;

// The video's picture, or null while it has none; a download starts then, unless one is under way.
const Sprite* RequestThumbnail(int video_id);
// The picture, without asking for it.
const Sprite* FindThumbnail(int video_id);

// Raised with a video's id when its download has ended, with or without a picture. The answer may come long
// after the cell that asked shows another video: listeners compare the id.
Signal<int>& ThumbnailArrived();

}  // namespace ember
