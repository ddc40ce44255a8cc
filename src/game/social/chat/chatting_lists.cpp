// The chat's smaller pages: the channel list, the pop-up about another player's message and the block list.
#include "engine/canvas/list_view.h"
#include "game/server/back_end_assistant.h"
#include "game/social/chat/chat_tag.h"
#include "game/social/chat/chat_view.h"
#include "game/social/chat/chatting_page.h"
#include "game/ui/message/messages.h"
#include "platform/service/calls.h"

namespace ember {
namespace {

constexpr Color kFullChannel{1, 0, 0, 1};
constexpr Color kOpenChannel{1, 1, 1, 1};
// How long the block pop-up holds the player before it lets go of a block the service is slow to answer.
constexpr double kBlockPopUpSeconds = 20;

ChattingAssistant& Chat() {
    return ChattingAssistant::main();
}

// Every dialog of the chat names a player, so none of them reads markup.
void Tell(const std::string& title_key, std::string text) {
    ShowMessage({.title = Phrase(title_key), .text = std::move(text), .literal = true});
}

class ChannelSelectPage final : public Page {
public:
    void OnChannelClicked(int index) {
        const std::optional<ChatChannel>& selected = Chat().selected_channel;
        if (selected && selected->index == index) return;
        Close();
        Chat().Start(ChattingPage::ChangeChannel(index));
    }

private:
    void Bind() override {
        scroll->SetItems(Chat().chatting_channels);
        Start(Setup(this));
    }

    static Routine Setup(Ref<ChannelSelectPage> page) {
        co_await Chat().SetupChannelList();
        if (!page) co_return;
        // A copy: the service's list is read again when a channel is chosen.
        page->scroll->SetItems(std::vector<ChatChannel>(Chat().chatting_channels));
        page->scroll->JumpTo(0);
    }

    Field<ListView> scroll{this, "scroll"};
};

class ChannelSelectCell final : public Cell<ChatChannel> {
    void Initialize() override {
        subscriptions += OnClick(btn_channel, [this] { Context<ChannelSelectPage>().OnChannelClicked(id); });
    }

    void UpdateContent(const ChatChannel& channel) override {
        id = channel.index;
        txt_title->set_text(channel.alias);
        txt_title->color = channel.IsFull() ? kFullChannel : kOpenChannel;
        const std::optional<ChatChannel>& selected = Chat().selected_channel;
        const bool is_selected = selected && selected->index == channel.index;
        img_selected->SetActive(is_selected);
        btn_channel->set_interactable(!is_selected && !channel.IsFull());
    }

    int id = 0;
    Field<Button> btn_channel{this, "btn_channel"};
    Field<Text> txt_title{this, "txt_title"};
    Field<Object> img_selected{this, "img_selected"};
};

class ChattingBlockPage final : public Page {
public:
    // A copy, since the shown list moves on while the pop-up is open.
    ChatMessage chat_message;

private:
    void Bind() override {
        Setup();
        disposer += OnClick(btn_block, [this] { OnClickBlock(); });
        disposer += OnClick(btn_report, [this] { OnClickReport(); });
    }

    void OnUpdate() override {
        if (canvas_group) canvas_group->interactable = !busy_;
    }

    void Setup() {
        DrawChat(ChatBlock::Below(*user), chat_message, {.alias = false, .tier_and_flag = false});
        nickname_ = chat_message.nickname;
        message_ = ReadChatMessage(chat_message.message).text;
    }

    void OnClickBlock() {
        if (busy_) return;
        if (Chat().IsBlocked(nickname_)) {
            TellBlockFailed(nickname_);
            Close();
            return;
        }
        busy_ = true;
        const int ask = ++asked_;
        // The answer may take the client's whole time-out; the pop-up does not wait that long. A late
        // answer still keeps the list and says how it went, but leaves alone a pop-up opened since.
        WaitTime([this, ask] { LetGo(ask); }, kBlockPopUpSeconds);
        Chat().client().BlockUser(
            nickname_, [page = Ref<ChattingBlockPage>(this), nickname = nickname_, ask](bool ok) {
                if (ok) {
                    Blocked(nickname);
                    Tell("UI/chat/block_popup/title", Phrase("UI/chat/block_popup/msg", nickname));
                } else {
                    TellBlockFailed(nickname);
                }
                if (page) page->LetGo(ask);
            });
    }

    // Ends the block asked for as `ask`, when the pop-up is still waiting for that one.
    void LetGo(int ask) {
        if (!busy_ || ask != asked_) return;
        busy_ = false;
        Close();
    }

    static void Blocked(const std::string& nickname) {
        if (!Chat().IsBlocked(nickname)) Chat().block_user.push_back(nickname);
        const auto from = [&](const ChatMessage& message) { return message.nickname == nickname; };
        std::erase_if(Chat().chatting_messages, from);
        std::erase_if(Chat().new_message, from);
    }

    static void TellBlockFailed(const std::string& nickname) {
        Tell("UI/chat/block_fail/title", nickname + "\n" + Phrase("UI/chat/block_fail/msg", nickname));
    }

    void OnClickReport() {
        if (busy_) return;
        busy_ = true;
        Start(Report(this, nickname_, message_));
    }

    static Routine Report(Ref<ChattingBlockPage> page, std::string nickname, std::string text) {
        const ServerResponse answer = co_await BackEndAssistant::main().RequestQuietly(
            platform::calls::ReportUser(nickname, text, "."));
        if (answer.IsSuccess()) {
            Tell("UI/chat/info_popup/report_btn", Phrase("UI/chat/report_success", nickname));
        }
        if (!page) co_return;
        page->busy_ = false;
        page->Close();
    }

    std::string nickname_;
    std::string message_;
    bool busy_ = false;
    // Counts the blocks asked for, so that each answer and each time-out finds its own.
    int asked_ = 0;

    Field<Object> user{this, "user"};
    Field<Button> btn_block{this, "btn_block"};
    Field<Button> btn_report{this, "btn_report"};
};

class ChattingBlockUserPage final : public Page {
public:
    void OnUnBlockClicked(const std::string& nickname) { Unblock({nickname}, false); }

private:
    // One tap's unblocks: told together once the last has been answered.
    struct Round {
        std::size_t left = 0;
        bool all = false;
        std::vector<std::string> failed;
    };

    void Bind() override {
        Setup();
        disposer += OnClick(btn_all, [this] { OnClickAll(); });
    }

    void Setup() {
        btn_all->set_interactable(!busy_ && !Chat().block_user.empty());
        scroll->SetItems(Chat().block_user);
        scroll->JumpTo(0);
    }

    void OnClickAll() {
        // From the last to the first, as the list was made.
        const std::vector<std::string>& blocked = Chat().block_user;
        Unblock({blocked.rbegin(), blocked.rend()}, true);
    }

    // The answers come off the frame. Until the last has come, the page starts no other round; an answer
    // that comes after the page was closed still keeps the list and is told.
    void Unblock(std::vector<std::string> nicknames, bool all) {
        if (busy_ || nicknames.empty()) return;
        busy_ = true;
        Setup();
        const auto round = std::make_shared<Round>(Round{.left = nicknames.size(), .all = all});
        for (const std::string& nickname : nicknames) {
            Chat().client().UnblockUser(nickname,
                                        [page = Ref<ChattingBlockUserPage>(this), round, nickname](bool ok) {
                                            if (ok) {
                                                std::erase(Chat().block_user, nickname);
                                            } else {
                                                round->failed.push_back(nickname);
                                            }
                                            if (--round->left > 0) return;
                                            if (page) {
                                                page->busy_ = false;
                                                page->Setup();
                                            }
                                            TellRound(*round, nickname);
                                        });
        }
    }

    static void TellRound(const Round& round, const std::string& nickname) {
        if (round.failed.empty()) {
            Tell("UI/chat/unblock_ok/title", round.all ? Phrase("UI/chat/unblock_all_ok/msg")
                                                       : Phrase("UI/chat/unblock_ok/msg", nickname));
            return;
        }
        // One that stays blocked is told, not passed over as if it had worked.
        std::string names;
        for (const std::string& failed : round.failed) names += (names.empty() ? "" : ", ") + failed;
        Tell("UI/chat/unblock_fail/title", Phrase("UI/chat/unblock_fail/msg", names));
    }

    bool busy_ = false;
    Field<ListView> scroll{this, "scroll"};
    Field<Button> btn_all{this, "btn_all"};
};

class ChattingBlockUserCell final : public Cell<std::string> {
    void Initialize() override {
        subscriptions +=
            OnClick(btn_unblock, [this] { Context<ChattingBlockUserPage>().OnUnBlockClicked(item()); });
    }

    void UpdateContent(const std::string& nickname) override { txt_nickname->set_text(nickname); }

    Field<Button> btn_unblock{this, "btn_unblock"};
    Field<Text> txt_nickname{this, "txt_nickname"};
};

const ComponentClass<ChannelSelectPage> kChannelPage;
const ComponentClass<ChannelSelectCell> kChannelCell;
const ComponentClass<ChattingBlockPage> kBlockPage;
const ComponentClass<ChattingBlockUserPage> kBlockUserPage;
const ComponentClass<ChattingBlockUserCell> kBlockUserCell;

}  // namespace

void OpenChannelSelect() {
    OpenPage<ChannelSelectPage>(SafeAreaType::front_safe_area);
}

void OpenChattingBlockPage(ChatMessage message) {
    OpenPage<ChattingBlockPage>(
        SafeAreaType::front_safe_area,
        [message = std::move(message)](ChattingBlockPage& page) { page.chat_message = message; });
}

void OpenChattingBlockUserPage() {
    OpenPage<ChattingBlockUserPage>(SafeAreaType::front_safe_area);
}

}  // namespace ember
