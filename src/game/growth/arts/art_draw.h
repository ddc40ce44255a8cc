// The art draw. Arts are raised only by draws: one draw gives one level to an unfinished art of the kind,
// picked by its weight, and a first level makes the art owned. Each kind has its own price row and pool.
#pragma once

#include <vector>

#include "game/data/rows/art_rows.h"
#include "game/items/art_item.h"
#include "game/items/economy/spending.h"

namespace ember {

enum class ArtCategory { art, hq_art };

// The levels that one art gained in a draw.
struct ArtGain {
    int id = 0;
    int levels = 0;
};
// In the order in which each art first gained a level.
using ArtDrawResult = std::vector<ArtGain>;

bool IsHighQuality(ArtCategory category);
// The price row of one draw of the kind; a blank row when the table lacks it.
const ArtBuyDesign& ArtBuyRow(ArtCategory category);
Price ArtDrawPrice(ArtCategory category, int draws);

// The player's arts of the kind, in record order.
std::vector<ArtItem*> ArtsOf(ArtCategory category);
// The levels that the kind has left to gain.
int ArtLevelsLeft(ArtCategory category);
// Every art of the kind is at its maximum.
bool ArtKindAtMax(ArtCategory category);
// The high-quality kind opens once every ordinary art is at its maximum.
bool ArtKindUnlocked(ArtCategory category);

// The arts that `draws` picks would raise, one id for each draw made. The draws stop early when no
// unfinished art of the kind is left with a positive weight. Changes nothing.
std::vector<int> PickArts(ArtCategory category, int draws);

// Draws, pays for the draws made and saves both together. Empty, with nothing changed, when the price
// cannot be paid (the shortage is answered) or there is nothing left to draw.
ArtDrawResult DrawArts(ArtCategory category, int draws);

}  // namespace ember
