/*
 * Shows the messages held by the chat service as pooled cells, and lets the player send, reconnect
 * or change channel. Signals of the service drive it: a received message adds or recycles a cell,
 * and a change of state redraws the header. Opening the page, reconnecting and changing channel
 * lead to SetupScroll, which returns the cells and builds them again. The joining routines can
 * outlast the page, so they look it up again after their waits.
 */
#include "game/social/chat/chatting_page.h"

#include <climits>

#include "engine/canvas/scroller.h"
#include "game/core/pool_assistant.h"
#include "game/server/current_user.h"
#include "game/social/chat/chat_view.h"
#include "game/ui/message/messages.h"

namespace ember {
namespace {

const ComponentClass<ChattingPage> kPage;
const ComponentClass<ChattingCell> kCell;

constexpr std::string_view kCellName = "ChattingCell";
// How long a join may leave the state unsettled before the page gives up waiting for it.
constexpr double kSettleLimit = ChattingAssistant::kLeaveSeconds + ChattingAssistant::kJoinSeconds;
constexpr double kSettledSeconds = 0.1;
constexpr double kHeaderAfterReconnect = 1;
constexpr double kHeaderAfterChange = 0.3;

ChattingAssistant& Chat() {
    return ChattingAssistant::main();
}

// Until the state has been other than None for a moment, or for the longest that a join can take.
Routine UntilSettled() {
    co_await UntilOrTimeout([] { return Chat().state != ChattingAssistant::ChatState::None; }, kSettleLimit);
    co_await WaitWithDelay([] { return Chat().state != ChattingAssistant::ChatState::None; },
                           kSettledSeconds);
}

// Null while no chat page is open, so callers test the result each time and don't keep it across a
// wait.
ChattingPage* OpenChat() {
    return UIAssistant::main().FindOpen<ChattingPage>();
}

}  // namespace

void ChattingPage::Bind() {
    disposer += OnClick(btn_select, [] { OpenChannelSelect(); });
    disposer += OnClick(btn_unblock, [] { OpenChattingBlockUserPage(); });
    disposer += OnClick(btn_send, [this] { OnClickSend(); });
    disposer += OnClick(btn_connect, [this] { OnClickConnect(); });
    // Submitting from the input field takes the same path as the button, so the checks in
    // OnClickSend cover both.
    disposer += input_field->submitted.Subscribe([this](const std::string&) { OnClickSend(); });
    disposer += Chat().receive.Subscribe([this] { OnReceiveChat(); });
    disposer += Chat().on_chat_state_changed.Subscribe([this] { Refresh(); });
    // The state may have changed before the page subscribed, so the header is drawn once by hand.
    Refresh();
}

void ChattingPage::Unbind() {
    ReturnCells();
    Page::Unbind();
}

void ChattingPage::Refresh() {
    // A connection without a selected channel counts as none, since the alias is read through
    // selected_channel below.
    const bool connected = Chat().chat_connect() && Chat().selected_channel;
    txt_place_holder->set_text(Phrase(connected ? "UI/chat/chat_input_msg" : "UI/chat/join/fail"));
    txt_channel->set_text(connected ? Phrase("UI/chat/ch", Chat().selected_channel->alias) : "");
    btn_send->SetVisible(connected);
    btn_connect->SetVisible(!connected);
    // After a failed join no cells are built, so it is this line that takes the loading sign away.
    ShowLoading(false);
}

void ChattingPage::RequiredLocalizationKeys() {
    Refresh();
    for (const Lease<ChattingCell>& cell : cells_) {
        if (cell) cell->Redraw();
    }
}

void ChattingPage::ShowLoading(bool shown) {
    loading->SetActive(shown);
}

void ChattingPage::SetupScroll() {
    // Cells that an unfinished build had already added are in cells_ too, so they go back with the
    // rest.
    ReturnCells();
    // A build that has not finished is overtaken by this one.
    Chat().Restart(building_, BuildCells(this));
}

// Static and holding a Ref, because it runs on the chat service and the page may close during the
// wait; the Ref is tested again after it.
Routine ChattingPage::BuildCells(Ref<ChattingPage> page) {
    if (!page) co_return;
    page->ShowLoading(true);
    // Cells are added in the order of the messages, which lets OnReceiveChat take the front of
    // cells_ as the oldest.
    for (int i = 0; i < std::ssize(Chat().chatting_messages); ++i) {
        if (ChattingCell* cell = page->AddCell()) cell->UpdateCell(i);
    }
    co_await EndOfFrame();
    if (!page) co_return;
    page->ScrollToNewest();
    page->ShowLoading(false);
}

// Null when the pool yields no cell; cells_ is then unchanged.
ChattingCell* ChattingPage::AddCell() {
    auto* cell = PoolAssistant::main().Emit<ChattingCell>(std::string(kCellName), *contents);
    if (!cell) return nullptr;
    cell->object().SetActive(true);
    cells_.emplace_back(cell);
    return cell;
}

void ChattingPage::ReturnCells() {
    // The exchange empties cells_ before the loop, so a second call finds nothing and no cell is
    // restored twice.
    for (const Lease<ChattingCell>& cell : std::exchange(cells_, {})) {
        if (cell) PoolAssistant::main().Restore(*cell);
    }
}

void ChattingPage::OnReceiveChat() {
    const int count = std::ssize(Chat().chatting_messages);
    // With no messages the newest position would be -1, and the page would gain a cell that shows
    // nothing.
    if (!Chat().chat_connect() || count == 0) return;
    // Leases whose cell has gone are dropped first, so that the emptiness test below is true and
    // the front can be dereferenced.
    std::erase_if(cells_, [](const Lease<ChattingCell>& cell) { return !cell; });
    if (count < Chat().max_chat_count || cells_.empty()) {
        if (ChattingCell* cell = AddCell()) cell->UpdateCell(count - 1);
    } else {
        // The oldest message has just been dropped: its cell becomes the newest.
        Lease<ChattingCell> oldest = cells_.front();
        cells_.erase(cells_.begin());
        cells_.push_back(oldest);
        // The largest index moves the cell behind its siblings, to match its new place at the end
        // of cells_.
        oldest->object().SetSiblingIndex(INT_MAX);
        // Only this cell is redrawn: the others hold copies of their messages, which the shift of
        // the list does not touch.
        oldest->UpdateCell(count - 1);
    }
    ScrollToNewest();
}

void ChattingPage::ScrollToNewest() {
    // The newest message is at the bottom, where the area rests.
    scroll->JumpToEnd();
}

void ChattingPage::OnClickSend() {
    const std::string text = input_field->text();
    // Without a connection the text stays in the box, ready to be sent after a reconnect.
    if (text.empty() || !Chat().chat_connect()) return;
    Chat().ChatToChannel(text);
    input_field->set_text("");
}

void ChattingPage::OnClickConnect() {
    if (Chat().chat_connect()) return;
    ShowLoading(true);
    Chat().Start(Reconnect());
}

Routine ChattingPage::Reconnect() {
    co_await Chat().ReConnect();
    co_await UntilSettled();
    // The page may have closed meanwhile; one that is open again is built afresh by its opening.
    if (Chat().chat_connect()) {
        if (ChattingPage* page = OpenChat()) page->SetupScroll();
        co_await Seconds(kHeaderAfterReconnect);
    }
    // After a failed join the pause above is skipped, and the connect button comes back at once.
    if (ChattingPage* page = OpenChat()) page->Refresh();
}

// The index is the channel's own number, looked up in a freshly read list, and not a position in
// that list. A channel that is no longer listed ends the routine and leaves the present connection
// as it was.
Routine ChattingPage::ChangeChannel(int index) {
    co_await Chat().SetupChannelList();
    const auto found = std::ranges::find(Chat().chatting_channels, index, &ChatChannel::index);
    if (found == Chat().chatting_channels.end()) co_return;
    // A copy: the list is read again while the join runs.
    const ChatChannel channel = *found;
    // Tested before ReConnect, so that a full channel does not cost the player the present one.
    if (channel.IsFull()) {
        ShowMessage(
            {.title = Phrase("chat/change"), .text = Phrase("chat/full", channel.alias), .literal = true});
        co_return;
    }
    if (ChattingPage* page = OpenChat()) page->ShowLoading(true);
    co_await Chat().ReConnect(channel);
    co_await UntilSettled();
    if (Chat().chat_connect()) {
        if (ChattingPage* page = OpenChat()) page->SetupScroll();
        co_await Seconds(kHeaderAfterChange);
    }
    // Raised whether or not the join succeeded: an open page answers with Refresh, which also ends
    // the loading sign.
    Chat().on_chat_state_changed.Raise();
}

void ChattingCell::OnCreate() {
    click_ = OnClick(btn_block, [this] { OpenBlockPage(); });
}

void ChattingCell::UpdateCell(int position) {
    const std::vector<ChatMessage>& messages = Chat().chatting_messages;
    // A position outside the list leaves the cell with the message it had.
    if (position < 0 || position >= std::ssize(messages)) return;
    index = position;
    message_ = messages[position];
    Redraw();
}

void ChattingCell::Redraw() {
    // The cell holds two layouts, one for the player's own messages and one for those of others;
    // the nickname decides which is active and drawn into.
    const bool mine = message_.nickname == CurrentUser::main().name;
    me->SetActive(mine);
    user->SetActive(!mine);
    DrawChat(ChatBlock::Below(mine ? *me : *user), message_);
}

void ChattingCell::OpenBlockPage() {
    OpenChattingBlockPage(message_);
}

}  // namespace ember
