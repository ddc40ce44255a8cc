/*
 * Delivers mail to a player, lists it, and trades it for a grant when it is received. FindPosts
 * reads the unexpired mail as typed columns for all three replies; the two that receive pass the
 * result to Consume, which deletes those rows and opens one grant for them together.
 */
#include "backend/play/mail.h"

#include <fmt/format.h>

#include "backend/play/grants.h"
#include "backend/storage/settings.h"

namespace ember::backend {
namespace {

constexpr int kMaxListed = 100;
// SQLite takes a negative LIMIT as no limit.
constexpr int kNoLimit = -1;

// The player's unexpired mail, oldest first; an empty key means any.
Json FindPosts(Context& context, std::string_view key, std::int64_t limit) {
    Query mail = context.db.Select(
        "SELECT in_date, title, content, expires, count, goods_id FROM mail "
        "WHERE account = ?1 AND expires >= ?2 AND ?3 IN ('', in_date) ORDER BY in_date LIMIT ?4",
        context.player.account, context.now, key, limit);
    Json posts = Json::array();
    while (mail.Next()) {
        posts.push_back({{"inDate", TextColumn(mail.Text(0))},
                         {"title", TextColumn(mail.Text(1))},
                         {"content", TextColumn(mail.Text(2))},
                         {"expirationDate", TextColumn(FormatIsoTime(mail.Int(3)))},
                         {"itemCount", NumberColumn(fmt::to_string(mail.Real(4)))},
                         {"item", {{"M", {{"goods_id", TextColumn(mail.Text(5))}}}}}});
    }
    return posts;
}

Reply Consume(Context& context, Json posts) {
    // Mail is deleted by the keys that were read, so anything FindPosts did not return stays. The
    // posts must have the shape it gives them, with the key under "inDate" and "S".
    for (const Json& post : posts) {
        context.db.Run("DELETE FROM mail WHERE account = ? AND in_date = ?", context.player.account,
                       post["inDate"]["S"].get<std::string>());
    }
    return OpenGrant(context, {{"postItems", std::move(posts)}});
}

}  // namespace

void DeliverMail(Database& db, std::int64_t account, const Mail& mail, Ticks now) {
    // Each delivery clears the player's expired mail. The test is the exact opposite of the one in
    // FindPosts, so mail whose `expires` equals `now` is both kept and listed.
    db.Run("DELETE FROM mail WHERE account = ? AND expires < ?", account, now);
    db.Run("INSERT INTO mail VALUES (?, ?, ?, ?, ?, ?, ?)", account, NewKey(db, now), mail.title,
           mail.content, mail.goods.goods_id, mail.goods.count, now + mail.lifetime);
}

Reply ListMail(Context& context) {
    const std::int64_t limit = context.arguments.Int("limit", 1, kMaxListed);
    return Answer({{"fromAdmin", FindPosts(context, "", limit)}});
}

Reply ReceiveMail(Context& context) {
    const std::string& key = context.arguments.Text("inDate");
    Json posts = FindPosts(context, key, 1);
    // FindPosts takes an empty key as any mail, so without the first test such a request would
    // consume the oldest one.
    if (key.empty() || posts.empty()) throw NotFound("you have no such mail");
    return Consume(context, std::move(posts));
}

Reply ReceiveAllMail(Context& context) {
    Json posts = FindPosts(context, "", kNoLimit);
    // No grant is opened when there is nothing to hand out.
    if (posts.empty()) return Answer({{"postItems", std::move(posts)}});
    return Consume(context, std::move(posts));
}

}  // namespace ember::backend
