// The chat: the channel's messages, oldest at the top, the input, and the ways to the channel list and the
// block list.
#pragma once

#include <vector>

#include "game/social/chat/chatting_assistant.h"
#include "game/ui/controls.h"

namespace ember {

class ChattingCell;
class ScrollArea;

class ChattingPage final : public Page, public ILocalized {
public:
    // Builds the cells afresh from the shown messages, on the chat service, so that it ends whatever becomes
    // of the page.
    void SetupScroll();
    // The header: the channel, or that there is none, with the matching button.
    void Refresh();
    void ShowLoading(bool shown);

    const std::vector<Lease<ChattingCell>>& cells() const { return cells_; }

    // Joins the channel of the list and shows it; the list's own routine, on the chat service.
    static Routine ChangeChannel(int index);

private:
    void Bind() override;
    void Unbind() override;
    void OpenComplete() override { SetupScroll(); }
    // The header, and the rank beside every sender.
    void RequiredLocalizationKeys() override;

    void OnReceiveChat();
    void OnClickSend();
    void OnClickConnect();
    void ReturnCells();
    ChattingCell* AddCell();
    void ScrollToNewest();

    static Routine BuildCells(Ref<ChattingPage> page);
    static Routine Reconnect();

    std::vector<Lease<ChattingCell>> cells_;
    RoutineHandle building_;

    Field<Text> txt_channel{this, "txt_channel"};
    Field<Button> btn_select{this, "btn_select"};
    Field<Button> btn_unblock{this, "btn_unblock"};
    Field<Button> btn_send{this, "btn_send"};
    Field<Button> btn_connect{this, "btn_connect"};
    Field<ScrollArea> scroll{this, "scroll"};
    Field<Object> contents{this, "contents"};
    Field<TextField> input_field{this, "input_field"};
    Field<Text> txt_place_holder{this, "txt_place_holder"};
    Field<Object> loading{this, "loading"};
};

// One message of the chat page. It keeps a copy of its message, so that the pop-up opened from it is about
// what it shows, however the shown list has moved on since.
class ChattingCell final : public IContent {
public:
    void UpdateCell(int position);
    // Draws the same message again, as after a change of language.
    void Redraw();
    const ChatMessage& message() const { return message_; }
    int index = 0;

private:
    void OnCreate() override;
    void OpenBlockPage();

    ChatMessage message_;
    Subscription click_;

    Field<Object> user{this, "user"};
    Field<Object> me{this, "me"};
    Field<Button> btn_block{this, "btn_block"};
};

// The pop-up about another player's message.
void OpenChattingBlockPage(ChatMessage message);
void OpenChannelSelect();
void OpenChattingBlockUserPage();

}  // namespace ember
