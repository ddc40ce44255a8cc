// What the other features ask of the special modes.
#pragma once

#include "engine/scene/ref.h"

namespace ember {

class Page;

// The entry pages, on the front layer. The agit's first opening in a run loads the player's agit records.
void OpenBrotherAgit();
void OpenBrotherDungeon();
// The defence level select, on the middle layer.
void OpenDefence();
// For the beginner hint: the same on the front layer, showing the level at that position (from 0).
void OpenDefenceAt(int level_index);
// The raid's first opening in a run loads the player's raid records.
void OpenHugeBoss();

// Every opening first sends the best damage that the device knows to the ranking and reads the player's rank;
// during a reset of the rankings, or when the service fails, a message tells so and nothing opens.
void OpenDamageDungeon();

// Whether the player holds a ticket of any mode that can be played: the play button's red dot.
bool HoldsModeTicket();

// For the tour of the modes, which ends by starting a defence: whether one run's ticket is held.
bool CanPayADefence();

// Opens the page that follows a lost stage boss, when one was lost since the last opening. For the main
// stage's set-up.
void OpenDefeatPageIfLost();

}  // namespace ember
