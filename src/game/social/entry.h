// What the account, settings, ranking and chat pages offer the rest of the game.
#pragma once

namespace ember {

// The notice that the server is off. Its only way on is to quit.
void OpenServerStatePage();

}  // namespace ember
