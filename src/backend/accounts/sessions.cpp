#include "backend/accounts/sessions.h"

#include "backend/accounts/secrets.h"
#include "backend/accounts/sign_in.h"
#include "backend/play/grants.h"
#include "backend/storage/settings.h"

namespace ember::backend {
namespace {

constexpr Ticks kAccessTokenLife = kTicksPerDay;
// The game counts its writes up from 1. A number near the top would leave the session no later one.
constexpr std::int64_t kHighestSequence = std::int64_t{1} << 53;

Refusal Banned() {
    return Forbidden("this account is banned");
}

}  // namespace

Reply OpenSession(Context& context, std::int64_t account, int status) {
    Database& db = context.db;
    RefuseIfBanned(db, account);
    context.memory.changed_sessions.push_back(account);
    const std::string access = NewToken();
    const std::string refresh = NewToken();
    db.Run(
        "INSERT OR REPLACE INTO sessions (account, access_digest, access_expires, refresh_digest, "
        "refresh_expires) VALUES (?, ?, ?, ?, ?)",
        account, Digest(access), context.now + kAccessTokenLife, Digest(refresh),
        context.now + context.options.refresh_token_life);
    ForgetRedeemedGrants(db, account);
    PutSetting(db, setting::kLastAccount, account);

    const auto owner = db.Text("SELECT in_date FROM accounts WHERE id = ?", account);
    return Answer(
        {{"token", access}, {"refreshToken", refresh}, {"owner_inDate", owner.value()}, {"serverStatus", 0}},
        status);
}

void Authenticate(Context& context) {
    Query session = context.db.Select(
        "SELECT a.id, s.id, a.in_date, a.banned, s.last_sequence, s.access_expires FROM sessions s JOIN "
        "accounts a ON a.id = s.account WHERE s.access_digest = ? AND s.access_expires > ?",
        Digest(context.request.token), context.now);
    if (!session.Next()) throw Refusal(401, protocol::ErrorKind::expired_token, "bad accessToken");
    if (session.Int(3)) throw Banned();
    context.player = {session.Int(0), session.Int(1), session.Text(2), session.Int(4), session.Int(5)};
}

Reply RunWrite(Context& context, Reply (*run)(Context&)) {
    const std::int64_t sequence = context.request.sequence;
    if (sequence <= 0) throw BadRequest("a write needs a sequence number");
    if (sequence > kHighestSequence) throw BadRequest("a sequence number is out of range");
    // Read with the token, in the same transaction, so that it is the number as it is now.
    const std::int64_t last = context.player.last_sequence;
    if (sequence < last) throw Refusal(412, protocol::ErrorKind::overtaken, "a later write came first");
    if (sequence == last) {
        Query first = context.db.Select("SELECT last_status, last_answer FROM sessions WHERE id = ?",
                                        context.player.session);
        // A session whose last write was answered before answers were kept gets what such a repeat got then.
        if (!first.Next() || first.Int(0) == 0) return Done();
        return {static_cast<int>(first.Int(0)), first.Text(1)};
    }
    Reply reply = run(context);
    context.db.Run("UPDATE sessions SET last_sequence = ?, last_status = ?, last_answer = ? WHERE id = ?",
                   sequence, reply.status, reply.Body(), context.player.session);
    context.player.last_sequence = sequence;
    return reply;
}

void RefuseIfBanned(Database& db, std::int64_t account) {
    if (db.Int("SELECT banned FROM accounts WHERE id = ?", account) == 1) throw Banned();
}

Reply CheckSession(Context&) {
    return Done();
}

// The refresh token stays the same, so a refresh whose answer is lost can be asked for again. Each use
// renews it; unused, it expires.
// A game renews its token once a day: a few at once, and then one a minute, are plenty.
Reply RefreshSession(Context& context) {
    const std::string refresh = Digest(context.request.token);
    context.memory.sign_ins.Check(SignInLimits::refreshes, refresh, context.now);
    const std::string access = NewToken();
    const int changed = context.db.Run(
        "UPDATE sessions SET access_digest = ?1, access_expires = ?2, refresh_expires = ?3 "
        "WHERE refresh_digest = ?4 AND refresh_expires > ?5",
        Digest(access), context.now + kAccessTokenLife, context.now + context.options.refresh_token_life,
        refresh, context.now);
    if (changed == 0) throw Refusal(410, protocol::ErrorKind::session_gone, "bad refreshToken");
    context.memory.sign_ins.Count(SignInLimits::refreshes, refresh, context.now, context.memory.undo);
    context.memory.changed_sessions.push_back(
        context.db.Int("SELECT account FROM sessions WHERE refresh_digest = ?", refresh).value());
    return Answer({{"token", access}});
}

Reply LogOut(Context& context) {
    RetireLinkedGuest(context.db, context.player.account);
    context.memory.changed_sessions.push_back(context.player.account);
    context.db.Run("DELETE FROM sessions WHERE id = ?", context.player.session);
    return Done();
}

}  // namespace ember::backend
