#include "platform/service/chat_client.h"

#include "base/text.h"

namespace ember::platform {
namespace {

constexpr std::chrono::seconds kFetchInterval{1};
// A blip, or a token that the game is about to refresh, should not end the connection.
constexpr int kToleratedFailures = 5;

ChatError ErrorOf(const ServerResponse& response) {
    ChatCode code = ChatCode::Refused;
    if (response.IsSuccess()) return {};
    if (response.IsUnanswered()) code = ChatCode::NetworkFailure;
    if (response.status_code() == "429") code = ChatCode::TooFast;
    if (response.error_code() == "BannedChatException") code = ChatCode::BannedChat;
    return {code, code, response.message()};
}

}  // namespace

bool ChatClient::JoinChannel(std::string_view channel_inDate, ChatError& error) {
    const ServerResponse response = client_.Blocking(calls::JoinChannel(channel_inDate));
    error = ErrorOf(response);
    if (!error.IsSuccess()) return false;
    connection_ = std::make_shared<Connection>(Connection{.channel = std::string(channel_inDate),
                                                          .nickname = response.Text("nickname"),
                                                          .last_message = LongOf(response.body(), "last"),
                                                          .next_fetch = client_.Now() + kFetchInterval});
    Post(on_join, {.nickname = connection_->nickname});
    return true;
}

void ChatClient::LeaveChannel() {
    if (!connection_) return;
    client_.Async(calls::LeaveChannel());
    Post(on_leave, {.nickname = connection_->nickname});
    connection_.reset();
}

void ChatClient::Send(std::string_view text) {
    if (!connection_) return;
    client_.Async(calls::SendChat(connection_->channel, text),
                  [this, weak = std::weak_ptr(connection_)](const ServerResponse& response) {
                      if (weak.expired()) return;
                      connection_->next_fetch = client_.Now();
                      if (response.IsSuccess()) return;
                      Post(on_chat, {.error = ErrorOf(response), .nickname = connection_->nickname});
                  });
}

void ChatClient::Poll() {
    if (connection_ && !connection_->fetching && client_.Now() >= connection_->next_fetch) Fetch();
    for (const auto& event : std::exchange(events_, {})) Guarded("chat event", event);
}

std::string ChatClient::Filtered(std::string text) const {
    for (const std::string& word : filter_) {
        if (!word.empty()) text = ReplaceAll(text, word, std::string(ToCodePoints(word).size(), '*'));
    }
    return text;
}

std::vector<std::string> ChatClient::GetBlockList() {
    std::vector<std::string> nicknames;
    for (const Row& row : client_.Blocking(calls::GetBlockList()).Rows()) {
        nicknames.push_back(TextOf(row, "nickname"));
    }
    return nicknames;
}

void ChatClient::BlockUser(std::string_view nickname, std::function<void(bool)> done) {
    client_.Async(calls::BlockUser(nickname), [done = std::move(done)](const ServerResponse& response) {
        if (done) done(response.IsSuccess());
    });
}

bool ChatClient::UnblockUser(std::string_view nickname) {
    return client_.Blocking(calls::UnblockUser(nickname)).IsSuccess();
}

void ChatClient::Fetch() {
    connection_->fetching = true;
    connection_->next_fetch = client_.Now() + kFetchInterval;
    client_.Async(calls::PollChannel(connection_->channel, connection_->last_message, client_.LongestHold()),
                  [this, weak = std::weak_ptr(connection_)](const ServerResponse& response) {
                      if (!weak.expired()) OnFetched(response);
                  });
}

void ChatClient::OnFetched(const ServerResponse& response) {
    connection_->fetching = false;
    connection_->failures = response.IsSuccess() ? 0 : connection_->failures + 1;
    if (connection_->failures > kToleratedFailures) {
        connection_.reset();
        events_.push_back([this, reason = response.message()] { on_exception.Raise(reason); });
        return;
    }
    // A server that holds the poll answers when there is news, so the next one goes out at once. Only
    // a poll answered early with nothing, by a leave or a server that does not hold, waits out the second.
    if (client_.LongestHold().count() > 0 && !response.Rows().empty())
        connection_->next_fetch = client_.Now();
    for (const Row& row : response.Rows()) {
        connection_->last_message = LongOf(row, "id");
        Post(on_chat, {.is_remote = IntOf(row, "remote") != 0,
                       .nickname = TextOf(row, "nickname"),
                       .message = Filtered(TextOf(row, "message"))});
    }
}

void ChatClient::Post(Handler& handler, ChatEvent event) {
    events_.push_back([&handler, event = std::move(event)] {
        if (handler) handler(event);
    });
}

}  // namespace ember::platform
