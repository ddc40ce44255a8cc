// The one way to change the player. A change says what it costs, what it gives and what else it does;
// Commit checks the price, then applies all of it or none of it, saves the tables it touched in one write
// (which the gateway resends until the service confirms it) and refreshes the abilities and the counters
// once:
//
//     if (!Commit({.prices = {{ItemID::game_money, price}}, .apply = [&] { user.set_rir_level(level + 1);
//     }}))
//         return;
//     ...sounds, quests and analytics...
//
// Spend, GrantAndSave and ClaimRewards are short names for the common ones. What the game changes on its own
// is a change too, of another kind: only when it is written and what it refreshes differ.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/routine/future.h"
#include "game/items/economy/reward_item.h"
#include "game/items/economy/spending.h"

namespace ember {

enum class ChangeKind {
    // What the player asks for: written at once, then the abilities and the counters are refreshed.
    act,
    // What the game keeps in order itself (a new day, a correction at loading, the periodic save, a stage
    // reached): written at once, and nothing is refreshed, so that a fight goes on as it was.
    upkeep,
    // What play earns (gold from kills, a workout's pay, experience, kill counts): it waits for the periodic
    // save. With goods the counters are refreshed, and the abilities as well for equipment. It names no rows,
    // and so touches only tables that loading reads.
    income,
};

struct Change {
    ChangeKind kind = ChangeKind::act;
    // Taken first, in order; the first that cannot be paid refuses the change.
    std::vector<Price> prices;
    // Whatever else the change does to the player, once the price is taken.
    std::function<void()> apply;
    // Credited after `apply`, which may have readied them (a costume's levels, say).
    Rewards goods;
    // Rows that the player does not queue on its own (a claimed quest, a removed mail), with their columns as
    // they are after the change, and bare, the tables that loading does not read (a mode's records, the
    // chapters, the videos) that the change touches: a table named here that has not been read refuses the
    // whole change before anything moves, and touching such a table unnamed is an error, which takes the
    // whole change back. The tables whose queued columns the change alters are saved with them.
    std::vector<RowUpdate> records;
    // For such rows when their columns are known only once they have changed: it changes them and gives
    // them, after `apply`.
    std::function<std::vector<RowUpdate>()> record;
    // The receipts, mail and coupon grants that the change pays out, and the nickname that it pays for.
    platform::Redemptions paid;
    // Whether `goods` are what play turned up, which the player tells on `get_item` once they are credited.
    bool found = false;
};

// None, with nothing changed, when the price cannot be paid or a table cannot be saved yet; a change that
// touched a table that it may not write is taken back before it returns none. Otherwise the
// change has been made, and the future says whether its first write was confirmed (income, which is not
// written yet, is ready at once); it need not be awaited.
std::optional<Future<bool>> Commit(Change change);

}  // namespace ember
