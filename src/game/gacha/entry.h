#pragma once

namespace ember {

// The summon tracks, in the order of the summon page's tabs.
enum class GachaCategory { weapon, maxup, ring, pendant };

// Opens the summon page on the tab that was used last.
void OpenGacha();
// Opens it on that track's tab.
void OpenGacha(GachaCategory tab);

}  // namespace ember
