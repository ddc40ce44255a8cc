#pragma once

namespace ember {

// The beginner hint on the main screen's buff strip: every buff is marked for a moment, and those that do not
// play lose the mark again. Nothing happens with the advertisements removed.
void ShowBuffHint();

}  // namespace ember
