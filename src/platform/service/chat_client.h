#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "platform/service/service_client.h"

namespace ember::platform {

enum class ChatCode { Success = 0, NetworkFailure = 1, Refused = 2, TooFast = 3, BannedChat = 12 };

struct ChatError {
    ChatCode category = ChatCode::Success;
    ChatCode detail = ChatCode::Success;
    std::string reason;

    bool IsSuccess() const { return category == ChatCode::Success; }
};

// A join, a leave or a message. The service announces only the player's own joins and leaves.
struct ChatEvent {
    ChatError error;
    bool is_remote = false;  // Concerns another player.
    std::string nickname;
    std::string message;
};

// The connection to one public chat channel. Events reach the handlers only from Poll, which also keeps
// one request for news outstanding: a server that can holds it open until there is some, and otherwise
// it is asked about once a second. The ServiceClient must be polled too.
class ChatClient {
public:
    using Handler = std::function<void(const ChatEvent&)>;

    explicit ChatClient(ServiceClient& client) : client_(client) {}

    // Channels live on the game service itself, so the channel's key is all it takes. `done` is told how
    // it went, from the client's PollAsync; the connection and the join event are there by then. A join
    // asked for since, or a leave, drops the answer of an earlier one.
    void JoinChannel(std::string_view channel_inDate, std::function<void(const ChatError&)> done);
    void LeaveChannel();
    bool IsConnected() const { return connection_ != nullptr; }
    // The text comes back as a chat event, as does a refusal.
    void Send(std::string_view text);
    void Poll();

    // Masks these words with "*" in chat events; an empty list switches the filter off.
    void SetFilter(std::vector<std::string> words) { filter_ = std::move(words); }
    // The same masking, for recent messages.
    std::string Filtered(std::string text) const;

    // The block list lasts on the service. Each answer comes from the client's PollAsync; a list that
    // could not be read comes as nothing.
    void GetBlockList(std::function<void(std::optional<std::vector<std::string>>)> done);
    void BlockUser(std::string_view nickname, std::function<void(bool)> done);
    void UnblockUser(std::string_view nickname, std::function<void(bool)> done);

    Handler on_join;
    Handler on_chat;
    Handler on_leave;
    // The connection was lost; carries the reason.
    Signal<const std::string&> on_exception;

private:
    // Answers hold it weakly, so those of a channel that was left are dropped.
    struct Connection {
        std::string channel;
        std::string nickname;
        std::int64_t last_message = 0;
        std::chrono::milliseconds next_fetch{};
        bool fetching = false;
        int failures = 0;
    };

    void Fetch();
    void OnFetched(const ServerResponse& response);
    void Post(Handler& handler, ChatEvent event);

    ServiceClient& client_;
    std::shared_ptr<Connection> connection_;
    // Held weakly by every answer, which this client may not outlive. A new join replaces it.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::deque<std::function<void()>> events_;
    std::vector<std::string> filter_;
};

}  // namespace ember::platform
