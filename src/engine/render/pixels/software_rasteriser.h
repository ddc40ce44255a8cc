#pragma once

#include "engine/render/pixels/draw_list.h"

namespace ember {

// Paints a draw list over `target` on the processor, with the same smooth sampling and blending as
// a graphics card. SDL's own software triangles are unfiltered and too slow for 60 frames a second.
void PaintInSoftware(const DrawList& list, Pixmap& target);
// The same on a black picture of the given size. `frame` keeps its memory from call to call.
void PaintInSoftware(const DrawList& list, int width, int height, Pixmap& frame);

}  // namespace ember
