// The list pictures of the videos, downloaded once and kept for the game's life.
#pragma once

#include <string>

#include "base/signal.h"
#include "platform/pictures.h"

namespace ember {

struct Sprite;

// The video's picture, or null while it has none; a download starts then, unless one is under way.
const Sprite* RequestThumbnail(int video_id);
// The picture, without asking for it.
const Sprite* FindThumbnail(int video_id);

// The picture at a video's address ".../NAME.png" is our own drawing "video_NAME", drawn here rather than
// fetched. None when there is no such drawing. On the game's thread only.
platform::PictureDownloads::Picture DrawnThumbnail(const std::string& address);
// Has every picture come from those drawings, on this thread when it is asked for.
void DrawThumbnails();

// Raised with a video's id when its download has ended, with or without a picture. The answer may come long
// after the cell that asked shows another video: listeners compare the id.
Signal<int>& ThumbnailArrived();

}  // namespace ember
