/*
 * Answers requests about the signed-in player's own account: reading it, changing its nickname,
 * country or push token, and deleting it. The handlers take the account from context.player, so a
 * request cannot name another one. They write through context.db, and where state held in memory
 * depends on the account as well, they record or change that in context.memory.
 */
#include "backend/accounts/account.h"

#include <algorithm>

#include "backend/play/coupons.h"
#include "backend/play/player_rows.h"
#include "rules/nickname.h"

namespace ember::backend {
namespace {

constexpr std::size_t kLongestPushToken = 4096;

const std::string& AvailableNickname(Context& context) {
    const std::string& nickname = context.arguments.Text("nickname");
    if (!IsWellFormedNickname(nickname)) throw BadRequest("a nickname is 2 to 10 letters or digits");
    const auto holder = FindByNickname(context.db, nickname);
    // A player who asks for the name it already holds passes, so checking or setting the same name
    // again is no conflict.
    if (holder && holder != context.player.account) {
        throw Refusal(409, protocol::ErrorKind::nickname_taken, "this nickname is taken");
    }
    return nickname;
}

}  // namespace

Reply GetAccount(Context& context) {
    // The left join keeps the row of an account without an identity; its address is then null.
    Query account = context.db.Select(
        "SELECT a.in_date, a.gamer_id, a.nickname, a.country, i.address FROM accounts a "
        "LEFT JOIN identities i ON i.id = a.identity WHERE a.id = ?",
        context.player.account);
    account.Next();
    Json row;
    int column = 0;
    // The names follow the order of the selected columns: column 0, in_date, becomes "inDate", and
    // column 4, the address, becomes "federationId". A change to one list needs the same change in
    // the other.
    for (const char* name : {"inDate", "gamerId", "nickname", "countryCode", "federationId"}) {
        row[name] = account.IsNull(column) ? Json() : Json(account.Text(column));
        ++column;
    }
    return Answer({{"row", row}});
}

Reply CheckNickname(Context& context) {
    AvailableNickname(context);
    return Done();
}

// A paid change carries the rows that pay for it, as a save does, and a refused name refuses them with it.
// The game names the nickname again in each later save until one is confirmed, which then changes nothing.
Reply SetNickname(Context& context) {
    context.db.Run("UPDATE accounts SET nickname = ? WHERE id = ?", AvailableNickname(context),
                   context.player.account);
    context.memory.top_changes.accounts.push_back(context.player.account);
    return context.arguments.Has("updates") ? WriteOwnRows(context) : Done();
}

Reply SetCountry(Context& context) {
    const std::string& code = context.arguments.Text("countryCode");
    // "KR" passes, while "kr" and "KOR" do not. Empty text is let through below and clears the
    // country, as NULLIF stores it as NULL.
    const bool is_code =
        code.size() == 2 && std::ranges::all_of(code, [](char c) { return c >= 'A' && c <= 'Z'; });
    if (!is_code && !code.empty()) throw BadRequest("a country is two capital letters");
    context.db.Run("UPDATE accounts SET country = NULLIF(?, '') WHERE id = ?", code, context.player.account);
    return Done();
}

Reply SetPushToken(Context& context) {
    const std::string& token = context.arguments.Text("token", kLongestPushToken);
    if (token.empty()) {
        context.db.Run("DELETE FROM push_tokens WHERE account = ?", context.player.account);
    } else {
        context.db.Run("INSERT OR REPLACE INTO push_tokens VALUES (?, ?)", context.player.account, token);
    }
    return Done();
}

Reply Withdraw(Context& context) {
    const std::int64_t account = context.player.account;
    // Read before the account is deleted, because the link to the identity goes with the row.
    const auto identity = context.db.Int("SELECT identity FROM accounts WHERE id = ?", account);
    KeepCouponClaims(context.db, context.player.account);
    context.memory.changed_sessions.push_back(account);
    context.db.Run("DELETE FROM accounts WHERE id = ?", account);
    context.memory.recent_rows.ForgetAccount(account);
    if (identity) context.db.Run("DELETE FROM identities WHERE id = ?", *identity);
    // Chat and ranks are held in memory, where a database rollback does not reach, so each gets
    // the undo log to record how to reverse its change.
    context.memory.chat.Leave(account, context.memory.undo);
    context.memory.ranks.RemoveAccount(account, context.memory.undo);
    context.memory.top_changes.accounts.push_back(account);
    return Done();
}

// Empty when nobody holds the name, which AvailableNickname takes as free.
std::optional<std::int64_t> FindByNickname(Database& db, std::string_view nickname) {
    return db.Int("SELECT id FROM accounts WHERE nickname = ?", nickname);
}

}  // namespace ember::backend
