#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/signal.h"
#include "engine/routine/routine.h"
#include "game/core/assistant.h"
#include "game/core/system_language.h"
#include "platform/service/chat_client.h"

namespace ember {

// One public channel as the service lists it.
struct ChatChannel {
    int index = 0;
    std::string group;
    std::string alias;
    std::string indate;
    int max_user = 0;
    int joined_user = 0;
    std::string address;
    std::uint16_t port = 0;

    bool IsFull() const { return joined_user >= max_user; }
};

struct ChatMessage {
    std::string nickname;
    // As it was sent: the sender's tag, "#" and the typed text.
    std::string message;
};

// The public chat for the whole run. It joins the channel of the player's language, releases what arrives one
// message at a time and keeps the block list. The pages only read its lists and follow its events.
//
// A wait on the service is bounded, and whatever ends a join that went wrong ends in `Disconnect` with
// on_chat_state_changed raised, so that a page waiting for the state never waits for good.
class ChattingAssistant final : public IAssistant<ChattingAssistant> {
public:
    enum class ChatState : std::int32_t { None = -1, Disconnect = 0, Connect = 1 };

    // Bounds of the waits that an event that never comes would leave open. The requests have the gateway's.
    static constexpr double kLeaveSeconds = 5;
    static constexpr double kJoinSeconds = 15;
    static constexpr double kCheckSeconds = 60;
    static constexpr double kReleaseSeconds = 0.05;

    // Started once by every loading, and not awaited.
    Routine SetupAsync();
    Routine ReConnect();
    Routine ReConnect(ChatChannel channel);
    // True when the list was read; a failure leaves it as it was.
    Task<bool> SetupChannelList();
    Routine Connect();
    Routine Connect(ChatChannel channel);
    Routine RecentChat(ChatChannel channel);
    void ChatToChannel(const std::string& message);
    static std::string GetLanguageToChannel(SystemLanguage language);

    bool IsBlocked(const std::string& nickname) const;

    bool chat_connect() const { return state == ChatState::Connect; }
    // The pages block and unblock through it.
    platform::ChatClient& client();

    Signal<> receive;
    Signal<> reset_bar_position;
    Signal<float, float> refresh_bar_position;
    Signal<> on_chat_state_changed;

    std::vector<ChatChannel> chatting_channels;
    std::vector<ChatMessage> chatting_messages;
    std::optional<ChatChannel> selected_channel;
    std::vector<std::string> block_user;
    std::vector<ChatMessage> new_message;
    int max_chat_count = 50;
    ChatState state = ChatState::None;

private:
    void OnUpdate() override;
    void OnDestroy() override;

    void SetState(ChatState next, bool announce);
    // Leaves the open connection and waits, polling, for its leave event.
    Routine Leave();
    // The join event may not come; then the join has failed.
    Routine AwaitJoinEvent();

    void OnJoinChannel(const platform::ChatEvent& event);
    void OnReceiveChat(const platform::ChatEvent& event);
    void OnLeaveChannel(const platform::ChatEvent& event);
    void OnException(const std::string& reason);

    Routine RoutineReceiveChat();
    Routine RoutineConnectCheck();

    std::unique_ptr<platform::ChatClient> client_;
    Subscription exception_;
    bool leaving_ = false;
    bool connecting_ = false;
    RoutineHandle release_;
    RoutineHandle check_;
};

}  // namespace ember
