/*
 * Walks the user's art and workout lists afresh on each call, keeping no total in between.
 */
#include "game/items/collection_counts.h"

#include <algorithm>

#include "game/items/art_item.h"
#include "game/items/workout_item.h"
#include "game/server/current_user.h"

namespace ember {

int OwnedArtCount(const CurrentUser& user) {
    return static_cast<int>(std::ranges::count_if(user.art_inventory, &ArtItem::retention));
}

int ArtLevelUpCount(const CurrentUser& user) {
    int total = 0;
    // An art at level 5 adds 4; the floor keeps one at level 0 from taking 1 off.
    for (const ArtItem& art : user.art_inventory) total += std::max(0, art.level() - 1);
    return total;
}

int TotalWorkoutLevel(const CurrentUser& user) {
    int total = 0;
    for (const WorkoutItem& workout : user.workout_inventory) total += std::max(0, workout.level());
    return total;
}

}  // namespace ember
