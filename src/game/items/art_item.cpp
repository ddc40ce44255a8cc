/*
 * Finds an art's table row, caps the stored level at that row's maximum, and queues an owned art's
 * level as it is stored, before the cap is applied.
 */
#include "game/items/art_item.h"

#include <algorithm>

#include "game/data/chart_assistant.h"
#include "game/items/row_lookup.h"
#include "game/server/current_user.h"

namespace ember {

std::string ArtItem::key() const {
    return NameOf(ArtID{id});
}

const ArtDesign& ArtItem::art_design() const {
    return RowOrBlank(ChartAssistant::main().art, id);
}

void ArtItem::Queue() const {
    if (retention()) CurrentUser::main().Queue(PlayerTable::user_art, id, key(), GrowthItem::level());
}

int ArtItem::level() const {
    return std::min(GrowthItem::level(), art_design().max_level);
}

}  // namespace ember
