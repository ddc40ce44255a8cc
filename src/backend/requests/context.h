#pragma once

#include <unordered_map>
#include <unordered_set>

#include "backend/accounts/sign_in_check.h"
#include "backend/accounts/sign_in_limits.h"
#include "backend/content/card.h"
#include "backend/play/chat_presence.h"
#include "backend/play/rank_order.h"
#include "backend/play/recent_rows.h"
#include "backend/requests/arguments.h"
#include "backend/requests/rate_limiter.h"
#include "backend/requests/refusal.h"
#include "backend/requests/undo_log.h"
#include "backend/service_options.h"
#include "backend/storage/database.h"
#include "base/random.h"
#include "base/service_protocol.h"

namespace ember::backend {

using protocol::Reply;

class TopLists;
class ColumnTexts;

// What the service keeps outside the database and can afford to forget at a restart.
struct Memory {
    Memory(const ServiceOptions& options, SignInLimits& sign_ins) : draws(options.seed), sign_ins(sign_ins) {}

    Random draws;
    // By file id; a published file never changes.
    std::unordered_map<std::int64_t, std::string> chart_answers;
    std::unordered_map<std::int64_t, Card> cards;

    RankOrder ranks;
    ChatPresence chat;
    std::unordered_set<std::int64_t> sessions_told_of_maintenance;

    // Shared with the threads that read requests as they arrive.
    SignInLimits& sign_ins;
    RateLimiter wrong_coupons{10, 10 * kTicksPerSecond};
    RateLimiter chat_messages{5, kTicksPerSecond};
    // Where a message was sent, for the polls that a server holds open. A batch that is taken back may
    // leave a channel here, which only wakes its polls to find nothing.
    std::unordered_set<std::string> chat_news;

    // Of the batch being run, for the top lists; forgotten with it when it is not committed.
    TopListChanges top_changes;
    // The accounts whose session the batch being run began, changed or ended, so that a token of theirs that
    // a server's connection remembers may no longer be good.
    std::vector<std::int64_t> changed_sessions;

    // The writer's alone; forgotten whenever another connection has written.
    RecentRows recent_rows;

    // How to take back what the batch being run changed above.
    UndoLog undo;
};

// The signed-in player, known from the request's token alone.
struct Player {
    std::int64_t account = 0;
    std::int64_t session = 0;
    std::string in_date;
    // The number of the session's last write, read with the token.
    std::int64_t last_sequence = 0;
    // When the token expires.
    Ticks token_expires = 0;
};

// Everything an operation works with. It runs inside a transaction.
struct Context {
    Database& db;
    Memory& memory;
    const ServiceOptions& options;
    Ticks now;
    const protocol::Request& request;
    Arguments arguments;
    Player player{};
    // A sign-in by passphrase whose hash has been done.
    const SignInCheck* sign_in_check = nullptr;
    // The texts of the body's columns, when they were worked out as it was parsed.
    const ColumnTexts* column_texts = nullptr;
    // Beside the writer, the top lists as last published, which answer in place of the database.
    const TopLists* top_lists = nullptr;
};

inline Reply Answer(const Json& body, int status = 200) {
    return {status, body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

inline Reply Done() {
    return {204, ""};
}

inline Json TextColumn(std::string text) {
    return {{"S", std::move(text)}};
}

inline Json NumberColumn(std::string digits) {
    return {{"N", std::move(digits)}};
}

}  // namespace ember::backend
