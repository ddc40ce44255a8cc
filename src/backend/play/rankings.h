#pragma once

#include "backend/requests/context.h"
#include "rules/rankings.h"

namespace ember::backend {

// The six leaderboards. Among equal scores, whoever reached it first ranks higher.

Reply WriteScore(Context& context);
Reply GetOwnRank(Context& context);
Reply GetTopRanks(Context& context);

// Mails the rewards of the published rank bands, empties the ranking and refuses scores for
// `pause`. Returns the number of mails sent.
int ResetRanking(Database& db, const Ranking& ranking, Ticks now, Ticks pause);

}  // namespace ember::backend
