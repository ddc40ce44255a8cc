/*
 * Keeps one chat connection and turns its events into the state and lists that the pages read.
 * SetupAsync wires the client's handlers, joins a channel and then starts two endless routines. A
 * join runs in a fixed order: leave the old channel, ask for the new one, read its recent
 * messages, wait for the join event. Live messages go from OnReceiveChat into new_message, and
 * RoutineReceiveChat moves them to chatting_messages and raises receive. Leave events, failures
 * and the periodic check all come down to SetState, which the waiting coroutines watch.
 */
#include "game/social/chat/chatting_assistant.h"

#include <algorithm>

#include "base/log.h"
#include "base/scope_guard.h"
#include "base/text.h"
#include "engine/scene/template_registry.h"
#include "game/core/localization_assistant.h"
#include "game/core/true_time.h"
#include "game/items/tier_items.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/social/chat/chat_tag.h"
#include "platform/platform.h"
#include "platform/service/calls.h"

namespace ember {
namespace {

namespace calls = platform::calls;

const ComponentClass<ChattingAssistant> kClass;

constexpr std::string_view kGroup = "basic";

// The port is clamped before it is narrowed: 70000 becomes 65535, where the bare cast would wrap
// it to 4464.
ChatChannel ChannelOf(const platform::Row& row, int index) {
    return {.index = index,
            .group = platform::TextOf(row, "groupName"),
            .alias = platform::TextOf(row, "alias"),
            .indate = platform::TextOf(row, "inDate"),
            .max_user = platform::IntOf(row, "maxUserCount"),
            .joined_user = platform::IntOf(row, "joinedUserCount"),
            .address = platform::TextOf(row, "serverAddress"),
            .port = static_cast<std::uint16_t>(std::clamp(platform::IntOf(row, "serverPort"), 0, 65535))};
}

std::string CodeName(platform::ChatCode code) {
    switch (code) {
        case platform::ChatCode::Success:
            return "Success";
        case platform::ChatCode::NetworkFailure:
            return "NetworkFailure";
        case platform::ChatCode::Refused:
            return "Refused";
        case platform::ChatCode::TooFast:
            return "TooFast";
        case platform::ChatCode::BannedChat:
            return "BannedChat";
    }
    // Reached by a value that has no case above, which is then logged as its number.
    return std::to_string(static_cast<int>(code));
}

const char* RefusalKey(platform::ChatCode category, bool banned) {
    if (banned) return "UI/chat/error01";
    return category == platform::ChatCode::TooFast ? "UI/chat/error_fast" : "UI/chat/error_send";
}

std::string LocalTime() {
    return FormatTime(TrueTime::NowLocal(), "yyyy-MM-dd HH:mm:ss");
}

}  // namespace

Routine ChattingAssistant::SetupAsync() {
    client().SetFilter(LocalizationAssistant::main().slang);
    // Off the frame: the list is there once the service answers, and one that was not read stays as it was.
    // A block made while the list was on its way is kept.
    client().GetBlockList([this](std::optional<std::vector<std::string>> nicknames) {
        if (!nicknames) return;
        // With {A, B} from the service and {B, C} held here, the result is {A, B, C}. Only names
        // missing from the answer are moved out, and the old vector is replaced right after.
        for (std::string& nickname : block_user) {
            if (std::ranges::count(*nicknames, nickname) == 0) nicknames->push_back(std::move(nickname));
        }
        block_user = std::move(*nicknames);
    });

    // The handlers are in place before the first join, since AwaitJoinEvent relies on
    // OnJoinChannel to change the state.
    client().on_join = [this](const platform::ChatEvent& event) { OnJoinChannel(event); };
    client().on_chat = [this](const platform::ChatEvent& event) { OnReceiveChat(event); };
    client().on_leave = [this](const platform::ChatEvent& event) { OnLeaveChannel(event); };
    exception_ = client().on_exception.Subscribe([this](const std::string& reason) { OnException(reason); });

    co_await ReConnect();

    // A second loading in one run starts them again rather than twice.
    Restart(check_, RoutineConnectCheck());
    Restart(release_, RoutineReceiveChat());
    co_await NextFrame();
}

// None is set without a signal: it marks a join under way, and the pages hear only of how it ends.
Routine ChattingAssistant::ReConnect() {
    SetState(ChatState::None, false);
    selected_channel.reset();
    if (!co_await SetupChannelList()) {
        SetState(ChatState::Disconnect, true);
        co_return;
    }
    co_await Connect();
}

Routine ChattingAssistant::ReConnect(ChatChannel channel) {
    co_await Leave();
    SetState(ChatState::None, false);
    selected_channel.reset();
    co_await Connect(std::move(channel));
}

// The old list is cleared only after a successful answer. Each index is the list's size before the
// push, so the rows count 0, 1, 2 in the service's order.
Task<bool> ChattingAssistant::SetupChannelList() {
    const ServerResponse response =
        co_await BackEndAssistant::main().RequestQuietly(calls::GetChannelList(kGroup));
    if (!response.IsSuccess()) co_return false;
    chatting_channels.clear();
    for (const platform::Row& row : response.Rows()) {
        chatting_channels.push_back(ChannelOf(row, static_cast<int>(chatting_channels.size())));
    }
    co_return true;
}

std::string ChattingAssistant::GetLanguageToChannel(SystemLanguage language) {
    return language == SystemLanguage::ChineseTraditional ? "Taiwan" : NameOf(language);
}

// Takes the first channel with room whose alias contains the language's name; for Traditional
// Chinese that is an alias containing "Taiwan". A channel with 100 of 100 joined is passed over.
Routine ChattingAssistant::Connect() {
    const std::string language = GetLanguageToChannel(LocalizationAssistant::main().current_language);
    const auto found = std::ranges::find_if(chatting_channels, [&](const ChatChannel& channel) {
        return !channel.IsFull() && Contains(channel.alias, language);
    });
    if (found == chatting_channels.end()) {
        // Nothing to join: a page that waits for the state learns it at once.
        SetState(ChatState::Disconnect, true);
        co_return;
    }
    // The channel is passed by value, so a SetupChannelList that clears the list during the join
    // does not touch it.
    co_await Connect(*found);
}

Routine ChattingAssistant::Connect(ChatChannel channel) {
    // One join at a time, each to its end: a second one waits, then leaves whatever the first joined.
    co_await Until([this] { return !connecting_; });
    // Nothing suspends between the wait and this flag, so two waiting joins cannot both pass. The
    // guard holds it until the coroutine ends, by whichever co_return.
    const auto busy = RaiseFlag(connecting_);
    co_await Leave();
    SetState(ChatState::None, false);
    const Future<platform::ChatError> joined;
    client().JoinChannel(channel.indate, [joined](const platform::ChatError& error) { joined.Set(error); });
    const std::optional<platform::ChatError> error = co_await WithTimeout(joined, kJoinSeconds);
    // No value means that no answer came within kJoinSeconds; a value without success is a
    // refusal. Only the first can still have a join under way, so only it calls LeaveChannel.
    if (!error || !error->IsSuccess()) {
        // A join answered after this is dropped.
        if (!error) client().LeaveChannel();
        selected_channel.reset();
        SetState(ChatState::Disconnect, true);
        co_return;
    }
    // From here OnUpdate polls the client, which has to happen before the wait for the join event
    // below.
    selected_channel = channel;
    co_await RecentChat(channel);
    co_await AwaitJoinEvent();
}

Routine ChattingAssistant::Leave() {
    if (!client().IsConnected()) co_return;
    // Keeps OnUpdate polling during the wait even when no channel is selected; the leave event
    // would otherwise not be fetched.
    leaving_ = true;
    const auto done = [this] { leaving_ = false; };
    client().LeaveChannel();
    co_await UntilOrTimeout([this] { return state == ChatState::Disconnect; }, kLeaveSeconds);
    done();
    // Reached with another state only when the wait ran out. The check avoids a second signal
    // after OnLeaveChannel has already raised one.
    if (state != ChatState::Disconnect) SetState(ChatState::Disconnect, true);
}

Routine ChattingAssistant::AwaitJoinEvent() {
    co_await UntilOrTimeout([this] { return state != ChatState::None; }, kJoinSeconds);
    // The event may have come while RecentChat was still reading. A refusal has set Disconnect and
    // counts as an answer too.
    if (state != ChatState::None) co_return;
    LogWarning("Chat - the join was never confirmed   {}", LocalTime());
    client().LeaveChannel();
    SetState(ChatState::Disconnect, true);
}

Routine ChattingAssistant::RecentChat(ChatChannel channel) {
    if (!selected_channel) co_return;
    const ServerResponse response = co_await BackEndAssistant::main().RequestQuietly(
        calls::GetRecentChat(channel.indate, max_chat_count));
    // Cleared even when the request failed, so that a former channel's messages do not stay under
    // the new one.
    chatting_messages.clear();
    if (!response.IsSuccess()) co_return;
    for (const platform::Row& row : response.Rows()) {
        ChatMessage message{platform::TextOf(row, "nickname"),
                            client().Filtered(platform::TextOf(row, "message"))};
        if (!IsBlocked(message.nickname)) chatting_messages.push_back(std::move(message));
    }
}

// Adds nothing to the lists itself: a line shows only once OnReceiveChat has queued it. Without a
// connection the message is dropped silently.
void ChattingAssistant::ChatToChannel(const std::string& message) {
    if (state != ChatState::Connect) return;
    const CurrentUser& user = CurrentUser::main();
    const ChatSenderTag tag{.costume = user.costume_id(),
                            .rank = user.power_ranking().ranking,
                            .time = ChatTime(TrueTime::NowLocal()),
                            .tier = user.tier().grade(),
                            .country = user.country};
    client().Send(tag.Write() + message);
}

bool ChattingAssistant::IsBlocked(const std::string& nickname) const {
    return std::ranges::count(block_user, nickname) > 0;
}

void ChattingAssistant::OnUpdate() {
    // Tests client_ rather than calling client(), which would create the client just to poll it.
    if (client_ && (selected_channel || leaving_)) client_->Poll();
}

void ChattingAssistant::OnDestroy() {
    exception_ = {};
}

platform::ChatClient& ChattingAssistant::client() {
    if (!client_) client_ = std::make_unique<platform::ChatClient>(platform::Current().service);
    return *client_;
}

// Raises the signal even when the state stays the same, so subscribers must bear repeats: while
// offline, RoutineConnectCheck announces Disconnect every 60 seconds.
void ChattingAssistant::SetState(ChatState next, bool announce) {
    state = next;
    if (announce) on_chat_state_changed.Raise();
}

void ChattingAssistant::OnJoinChannel(const platform::ChatEvent& event) {
    // A refused join is the end of a join as much as an accepted one, and the pages are told of it alike.
    if (!event.error.IsSuccess()) return SetState(ChatState::Disconnect, true);
    // Another player's join says nothing about this connection.
    if (!event.is_remote) SetState(ChatState::Connect, true);
}

void ChattingAssistant::OnReceiveChat(const platform::ChatEvent& event) {
    if (state != ChatState::Connect) return;
    if (event.error.IsSuccess()) {
        if (!IsBlocked(event.nickname)) new_message.push_back({event.nickname, event.message});
        return;
    }
    // A refused message of the player's own is told in the channel, where the player looks for it.
    if (event.is_remote) return;
    // Both codes must say banned for the ban notice. A banned category with another detail gets
    // the general "UI/chat/error_send".
    const bool banned = event.error.category == platform::ChatCode::BannedChat &&
                        event.error.detail == platform::ChatCode::BannedChat;
    new_message.push_back({event.nickname, Phrase(RefusalKey(event.error.category, banned))});
}

// This is also the event that ends the wait in Leave. An error is only logged, since the channel
// counts as left either way.
void ChattingAssistant::OnLeaveChannel(const platform::ChatEvent& event) {
    if (event.is_remote) return;
    if (!event.error.IsSuccess()) {
        LogWarning("The chat channel was left on an error: {}, {}, at {}", CodeName(event.error.detail),
                   event.error.reason, LocalTime());
    }
    SetState(ChatState::Disconnect, true);
}

void ChattingAssistant::OnException(const std::string& reason) {
    LogWarning("The chat failed: {}, at {}", reason, LocalTime());
    SetState(ChatState::Disconnect, true);
}

Routine ChattingAssistant::RoutineReceiveChat() {
    while (true) {
        // Yielding a frame here matters: without it an empty queue would spin this loop forever
        // and freeze the game.
        if (new_message.empty()) {
            co_await EndOfFrame();
            continue;
        }
        // Taken out of the queue before any wait, because the block pop-up may erase entries from
        // new_message meanwhile.
        ChatMessage message = std::move(new_message.front());
        new_message.erase(new_message.begin());
        // Makes room before the push, so the list never ends above the limit: at 50 messages the
        // oldest goes and the new one is the 50th. max_chat_count must be at least 1, as 0 would
        // erase from an empty list.
        while (static_cast<int>(chatting_messages.size()) >= max_chat_count) {
            chatting_messages.erase(chatting_messages.begin());
        }
        chatting_messages.push_back(std::move(message));
        receive.Raise();
        // Spaces out a burst: at 0.05 seconds each, 40 queued messages take at least 2 seconds to
        // appear.
        co_await Seconds(kReleaseSeconds);
        co_await EndOfFrame();
    }
}

// Catches a connection that ended without an event. It only reports the loss; joining again is
// left to a call of ReConnect.
Routine ChattingAssistant::RoutineConnectCheck() {
    while (true) {
        co_await Seconds(kCheckSeconds);
        if (!client().IsConnected()) SetState(ChatState::Disconnect, true);
    }
}

}  // namespace ember
