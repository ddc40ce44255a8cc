#pragma once

#include <string>

namespace ember {

// The text that the player copies and pastes: the system's clipboard, or one of the program's own where the
// system's is not to be touched, as when a script plays the game.
class Clipboard {
public:
    static void Copy(const std::string& text);
    static std::string Text();
    // From now on copies and pastes stay within this program.
    static void KeepPrivate();
};

}  // namespace ember
