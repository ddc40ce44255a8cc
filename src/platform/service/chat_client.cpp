/*
 * Runs a chat connection on top of repeated requests. JoinChannel creates the connection, Poll
 * starts a fetch when one is due, and OnFetched turns the rows into events. Those events wait in a
 * queue until the next Poll, so handlers run only from there, while the `done` callbacks run
 * straight from the service's answer. Answers that arrive late are recognised by weak pointers:
 * one to the connection they belong to, or one to a counter that lives as long as the client. Poll
 * therefore has to be called regularly for anything to arrive.
 */
#include "platform/service/chat_client.h"

#include "base/text.h"

namespace ember::platform {
namespace {

constexpr std::chrono::seconds kFetchInterval{1};
// A blip, or a token that the game is about to refresh, should not end the connection.
constexpr int kToleratedFailures = 5;

ChatError ErrorOf(const ServerResponse& response) {
    // The general code stands unless a later check finds a more precise one, so the order of the
    // checks matters where several apply.
    ChatCode code = ChatCode::Refused;
    if (response.IsSuccess()) return {};
    if (response.IsUnanswered()) code = ChatCode::NetworkFailure;
    if (response.kind() == protocol::ErrorKind::too_many_requests) code = ChatCode::TooFast;
    if (response.kind() == protocol::ErrorKind::banned_from_chat) code = ChatCode::BannedChat;
    return {code, code, response.message()};
}

}  // namespace

void ChatClient::JoinChannel(std::string_view channel_inDate, std::function<void(const ChatError&)> done) {
    // Only the latest join counts.
    *alive_ += 1;
    client_.Async(calls::JoinChannel(channel_inDate),
                  [this, alive = std::weak_ptr(alive_), ask = *alive_, channel = std::string(channel_inDate),
                   done = std::move(done)](const ServerResponse& response) {
                      const auto still = alive.lock();
                      // Drops the answer when the client is gone or when a later join or leave has
                      // raised the counter. If two joins take the numbers 5 and 6, the answer to
                      // the first finds 6 and is ignored, and its `done` is never called.
                      if (!still || *still != ask) return;
                      const ChatError error = ErrorOf(response);
                      // A refused join leaves an earlier connection as it was.
                      if (error.IsSuccess()) {
                          // A new object each time, so weak pointers to the former connection
                          // expire and its late answers are dropped. Fetching starts after the
                          // service's "last" id.
                          connection_ = std::make_shared<Connection>(
                              Connection{.channel = channel,
                                         .nickname = response.Text("nickname"),
                                         .last_message = LongOf(response.body(), "last"),
                                         .next_fetch = client_.Now() + kFetchInterval});
                          Post(on_join, {.nickname = connection_->nickname});
                      }
                      if (done) done(error);
                  });
}

void ChatClient::LeaveChannel() {
    // A join still on its way is dropped with the channel.
    *alive_ += 1;
    if (!connection_) return;
    client_.Async(calls::LeaveChannel());
    // Posted before the reset, since the nickname comes from the connection.
    Post(on_leave, {.nickname = connection_->nickname});
    connection_.reset();
}

void ChatClient::Send(std::string_view text) {
    if (!connection_) return;
    client_.Async(calls::SendChat(connection_->channel, text),
                  [this, weak = std::weak_ptr(connection_)](const ServerResponse& response) {
                      if (weak.expired()) return;
                      // Makes the next fetch due at once, so the sent message need not wait out
                      // the second.
                      connection_->next_fetch = client_.Now();
                      if (response.IsSuccess()) return;
                      Post(on_chat, {.error = ErrorOf(response), .nickname = connection_->nickname});
                  });
}

void ChatClient::Poll() {
    if (connection_ && !connection_->fetching && client_.Now() >= connection_->next_fetch) Fetch();
    // The queue is emptied before the first handler runs. A handler that leaves the channel adds
    // its event to a fresh list, which the next Poll delivers, and the loop is not disturbed.
    for (const auto& event : std::exchange(events_, {})) Guarded("chat event", event);
}

std::string ChatClient::Filtered(std::string text) const {
    for (const std::string& word : filter_) {
        // One asterisk per code point and not per byte: "café" takes 5 bytes in UTF-8 but becomes
        // "****".
        if (!word.empty()) text = ReplaceAll(text, word, std::string(ToCodePoints(word).size(), '*'));
    }
    return text;
}

void ChatClient::GetBlockList(std::function<void(std::optional<std::vector<std::string>>)> done) {
    client_.Async(calls::GetBlockList(),
                  [alive = std::weak_ptr(alive_), done = std::move(done)](const ServerResponse& response) {
                      // Only the client's lifetime matters here. Joining or leaving a channel does
                      // not make the list stale, so the counter's value is not compared.
                      if (alive.expired() || !done) return;
                      if (!response.IsSuccess()) return done(std::nullopt);
                      std::vector<std::string> nicknames;
                      for (const Row& row : response.Rows()) nicknames.push_back(TextOf(row, "nickname"));
                      done(std::move(nicknames));
                  });
}

void ChatClient::BlockUser(std::string_view nickname, std::function<void(bool)> done) {
    client_.Async(calls::BlockUser(nickname), [done = std::move(done)](const ServerResponse& response) {
        if (done) done(response.IsSuccess());
    });
}

void ChatClient::UnblockUser(std::string_view nickname, std::function<void(bool)> done) {
    client_.Async(calls::UnblockUser(nickname), [done = std::move(done)](const ServerResponse& response) {
        if (done) done(response.IsSuccess());
    });
}

void ChatClient::Fetch() {
    connection_->fetching = true;
    // Counted from the sending, not from the answer: a fetch sent at 10.0 and answered at 10.3
    // allows the next one at 11.0.
    connection_->next_fetch = client_.Now() + kFetchInterval;
    client_.Async(calls::PollChannel(connection_->channel, connection_->last_message, client_.LongestHold()),
                  [this, weak = std::weak_ptr(connection_)](const ServerResponse& response) {
                      if (!weak.expired()) OnFetched(response);
                  });
}

void ChatClient::OnFetched(const ServerResponse& response) {
    connection_->fetching = false;
    // Counts failures in a row. Five are tolerated, the sixth ends the connection, and any success
    // starts again from 0.
    connection_->failures = response.IsSuccess() ? 0 : connection_->failures + 1;
    if (connection_->failures > kToleratedFailures) {
        connection_.reset();
        // The text is copied into the event, because the event runs in a later Poll, when the
        // response may be gone.
        events_.push_back([this, reason = response.message()] { on_exception.Raise(reason); });
        return;
    }
    // A server that holds the poll answers when there is news, so the next one goes out at once. Only
    // a poll answered early with nothing, by a leave or a server that does not hold, waits out the second.
    if (client_.LongestHold().count() > 0 && !response.Rows().empty())
        connection_->next_fetch = client_.Now();
    for (const Row& row : response.Rows()) {
        // The last row's id becomes the starting point of the next poll, so the rows have to come
        // oldest first; otherwise messages would be fetched twice.
        connection_->last_message = LongOf(row, "id");
        Post(on_chat, {.is_remote = IntOf(row, "remote") != 0,
                       .nickname = TextOf(row, "nickname"),
                       .message = Filtered(TextOf(row, "message"))});
    }
}

void ChatClient::Post(Handler& handler, ChatEvent event) {
    // The handler is captured by reference and looked at only on delivery, so one that is set
    // after the event was queued still receives it. An unset handler drops the event.
    events_.push_back([&handler, event = std::move(event)] {
        if (handler) handler(event);
    });
}

}  // namespace ember::platform
