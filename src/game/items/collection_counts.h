#pragma once

// Sizes of the player's collections, which quests and beginner missions measure.
namespace ember {

class CurrentUser;

int OwnedArtCount(const CurrentUser& user);
// The levels that the arts have gained beyond their first.
int ArtLevelUpCount(const CurrentUser& user);
int TotalWorkoutLevel(const CurrentUser& user);

}  // namespace ember
