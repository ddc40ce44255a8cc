/*
 * Answers ticket questions about the special modes from the current user's holdings, and opens the
 * page that follows a lost boss.
 */
#include "game/modes/entry.h"

#include "game/modes/defeat/defeat_page.h"
#include "game/modes/defence/defence_pages.h"
#include "game/server/current_user.h"

namespace ember {

bool CanPayADefence() {
    return DefenceTicket(1).CanBePaid();
}

bool HoldsModeTicket() {
    CurrentUser& user = CurrentUser::main();
    for (const ItemID ticket :
         {ItemID::special_dungeon_ticket, ItemID::drug_ticket, ItemID::cube, ItemID::agit_ticket}) {
        if (user[ticket] > 0) return true;
    }
    return false;
}

void OpenDefeatPageIfLost() {
    CurrentUser& user = CurrentUser::main();
    // The exchange clears the flag as it reads it, so one loss opens the page once.
    if (!std::exchange(user.session.defeat_boss, false)) return;
    OpenWith<DefeatPage, DefeatController>(SafeAreaType::front_safe_area);
}

}  // namespace ember
