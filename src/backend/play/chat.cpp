/*
 * Serves chat from the database, with the seats of each channel kept in memory. Joining, polling
 * and sending go through EnteredChannel, which takes or renews the caller's seat, while rereading
 * and the recent messages need just a valid channel name. The three reads share Messages, so
 * blocks apply to them alike. Changes to the seats and to the message limiter are handed the undo
 * log, and a refusal is thrown by whichever helper finds the reason.
 */
#include "backend/play/chat.h"

#include <algorithm>

#include "backend/accounts/account.h"
#include "backend/requests/network.h"
#include "base/text.h"

namespace ember::backend {
namespace {

constexpr std::string_view kGroup = "basic";
// A channel's alias is also its key. The game looks for its language's name in it.
constexpr std::string_view kChannels[] = {"English 1",  "English 2",  "Korean 1", "Korean 2",
                                          "Japanese 1", "Japanese 2", "Taiwan 1", "Taiwan 2"};
// Both the number that a channel keeps after each new message and the most that one answer
// returns, so a single poll can fetch all there is.
constexpr int kKeptMessages = 100;
constexpr std::size_t kLongestMessage = 512;
constexpr int kMaxBlocks = 200;

// Checks the name against the fixed list, so that no seat or message is ever stored for a made-up
// channel.
const std::string& Channel(const Context& context) {
    const std::string& channel = context.arguments.Text("channel");
    if (std::ranges::count(kChannels, channel) == 0) throw NotFound("no such channel");
    return channel;
}

// Every call on a channel renews the membership, so that it survives a restart of the service. An account
// that has stored nothing has never played, and takes no seat from those who have.
const std::string& EnteredChannel(Context& context) {
    const std::string& channel = Channel(context);
    const std::int64_t account = context.player.account;
    ChatPresence& chat = context.memory.chat;
    // A seat already held settles the question without a query; stored rows are looked up only for
    // a newcomer. Rows of 0 bytes do not count as having played.
    const bool has_played =
        chat.Holds(account, channel, context.now) ||
        context.db.Int("SELECT 1 FROM player_rows WHERE account = ? AND bytes > 0 LIMIT 1", account);
    const std::string network = NetworkOf(context.request.peer);
    if (!has_played || !chat.Enter(account, channel, network, context.now, context.memory.undo)) {
        throw Unacceptable("this channel is full");
    }
    return channel;
}

std::string OwnNickname(Context& context) {
    auto nickname = context.db.Text("SELECT nickname FROM accounts WHERE id = ?", context.player.account);
    if (!nickname) throw Unacceptable("chat needs a nickname");
    return std::move(*nickname);
}

std::int64_t OtherPlayer(Context& context) {
    const auto other = FindByNickname(context.db, context.arguments.Text("nickname"));
    // The caller's own nickname counts as not found, so players cannot block or report themselves.
    if (!other || other == context.player.account) throw NotFound("no such other player");
    return *other;
}

// The newest messages after a given one, oldest first, without those of blocked players.
Reply Messages(Context& context, const std::string& channel, std::int64_t after, std::int64_t limit) {
    // Descending order with a limit picks the newest rows, and the reversal below restores reading
    // order: with messages 5, 6 and 7 and a limit of 2, the query yields 7, 6 and the answer holds
    // 6, 7. When more have come than the limit allows, the oldest are left out.
    Query messages = context.db.Select(
        "SELECT m.id, a.nickname, m.message, a.id FROM chat_messages m JOIN accounts a ON a.id = "
        "m.account WHERE m.channel = ? AND m.id > ? AND m.account NOT IN "
        "(SELECT blocked FROM chat_blocks WHERE account = ?) ORDER BY m.id DESC LIMIT ?",
        channel, after, context.player.account, limit);
    Json rows = Json::array();
    while (messages.Next()) {
        rows.push_back({{"id", messages.Int(0)},
                        {"nickname", messages.Text(1)},
                        {"message", messages.Text(2)},
                        {"remote", messages.Int(3) == context.player.account ? 0 : 1}});
    }
    std::reverse(rows.begin(), rows.end());
    return Answer({{"rows", std::move(rows)}});
}

}  // namespace

Reply ListChannels(Context& context) {
    if (context.arguments.Text("group") != kGroup) throw NotFound("no such group");
    Json rows = Json::array();
    for (const std::string_view channel : kChannels) {
        const int joined = context.memory.chat.Count(std::string(channel), context.now);
        // No address and port: the channels live on this same service.
        rows.push_back({{"groupName", kGroup},
                        {"alias", channel},
                        {"inDate", channel},
                        {"maxUserCount", std::to_string(ChatPresence::kCapacity)},
                        {"joinedUserCount", std::to_string(joined)},
                        {"serverAddress", ""},
                        {"serverPort", "0"}});
    }
    return Answer({{"rows", std::move(rows)}});
}

Reply JoinChannel(Context& context) {
    // Asked before EnteredChannel, so that a player without a nickname takes no seat.
    const std::string nickname = OwnNickname(context);
    // A poll that passes this number as "after" gets just what is said later; a channel without
    // messages gives 0.
    const auto last =
        context.db.Int("SELECT max(id) FROM chat_messages WHERE channel = ?", EnteredChannel(context));
    return Answer({{"nickname", nickname}, {"last", last.value_or(0)}});
}

Reply LeaveChannel(Context& context) {
    context.memory.chat.Leave(context.player.account, context.memory.undo);
    return Done();
}

// "wait" is for a server that holds the poll open (Service::HoldOf); the answer is the same.
Reply PollChannel(Context& context) {
    const std::int64_t after = context.arguments.Int("after", 0, INT64_MAX);
    if (context.arguments.Has("wait")) context.arguments.Int("wait", 0, protocol::kLongestHoldSeconds);
    return Messages(context, EnteredChannel(context), after, kKeptMessages);
}

Reply RereadChannel(Context& context) {
    // Channel and not EnteredChannel: rereading neither takes nor renews a seat, and so works in a
    // full channel too.
    return Messages(context, Channel(context), context.arguments.Int("after", 0, INT64_MAX), kKeptMessages);
}

Reply GetRecentChat(Context& context) {
    return Messages(context, Channel(context), 0, context.arguments.Int("limit", 1, kKeptMessages));
}

Reply SendChat(Context& context) {
    const std::int64_t account = context.player.account;
    if (context.db.Int("SELECT chat_banned FROM accounts WHERE id = ?", account) == 1) {
        throw Refusal(403, protocol::ErrorKind::banned_from_chat, "you are banned from chat");
    }
    // Called for its refusal alone; a message stores the account, and the nickname is joined in
    // when it is read.
    OwnNickname(context);
    const std::string& message = context.arguments.Line("message", kLongestMessage);
    if (message.empty()) throw BadRequest("a message is one line of text");
    const std::string& channel = EnteredChannel(context);
    // The limiter comes after the other checks, so a message refused for a ban, a missing
    // nickname, its text or a full channel does not use up the player's allowance.
    context.memory.chat_messages.CheckAndCount(context.player.in_date, context.now, context.memory.undo);

    context.db.Run("INSERT INTO chat_messages (channel, account, message) VALUES (?, ?, ?)", channel, account,
                   message);
    context.memory.chat_news.insert(channel);
    // OFFSET skips the newest 100 and LIMIT -1 takes all the rest, as SQLite has no OFFSET without
    // a LIMIT. In a channel that already keeps 100, a new message pushes out the oldest.
    context.db.Run(
        "DELETE FROM chat_messages WHERE id IN "
        "(SELECT id FROM chat_messages WHERE channel = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        channel, kKeptMessages);
    return Done();
}

Reply ListBlocks(Context& context) {
    Query blocks = context.db.Select(
        "SELECT a.nickname FROM chat_blocks b JOIN accounts a ON a.id = b.blocked "
        "WHERE b.account = ? ORDER BY b.rowid",
        context.player.account);
    Json rows = Json::array();
    while (blocks.Next()) rows.push_back({{"nickname", blocks.Text(0)}});
    return Answer({{"rows", std::move(rows)}});
}

Reply BlockPlayer(Context& context) {
    const std::int64_t account = context.player.account;
    // Blocking the same player again is ignored. As the count follows the insertion, a repeat on a
    // full list of 200 still succeeds, and the 201st different player is refused.
    context.db.Run("INSERT OR IGNORE INTO chat_blocks VALUES (?, ?)", account, OtherPlayer(context));
    if (context.db.Int("SELECT count(*) FROM chat_blocks WHERE account = ?", account) > kMaxBlocks) {
        throw TooLarge("the block list is full");
    }
    return Done();
}

Reply UnblockPlayer(Context& context) {
    // Succeeds as well when the player was not blocked.
    context.db.Run("DELETE FROM chat_blocks WHERE account = ? AND blocked = ?", context.player.account,
                   OtherPlayer(context));
    return Done();
}

// Only the latest report of one player by another is kept, which bounds them.
Reply ReportPlayer(Context& context) {
    context.db.Run("INSERT OR REPLACE INTO chat_reports VALUES (?, ?, ?, ?, ?)", context.player.account,
                   OtherPlayer(context), context.arguments.Line("message", kLongestMessage),
                   context.arguments.Line("reason"), context.now);
    return Done();
}

}  // namespace ember::backend
