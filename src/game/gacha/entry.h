#pragma once

namespace ember {

// Opens the summon page on the tab that was used last.
void OpenGacha();

}  // namespace ember
