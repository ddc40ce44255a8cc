#include "engine/animation/tween.h"
#include "engine/render/screen.h"
#include "game/core/project.h"
#include "game/data/ids/content_id.h"
#include "game/hud/entry.h"
#include "game/server/current_user.h"
#include "game/social/chat/chat_tag.h"
#include "game/social/chat/chatting_page.h"
#include "game/social/entry.h"
#include "game/ui/toast.h"
#include "game/ui/unlock_gate.h"
#include "game/ui/widgets/expander.h"
#include "game/ui/widgets/lock_button.h"

namespace ember {
namespace {

constexpr double kLongestBarWait = 5;

ChattingAssistant& Chat() {
    return ChattingAssistant::main();
}

// The newest message in one calm line over the fight. It opens the chat once the chat has opened.
class ChattingBar final : public Page, public ILocalized {
public:
    // Lifts the bar to the height of the HUD's chat anchor, keeping its place across. False without a HUD.
    bool PlaceAtHud() {
        const std::optional<double> height = ChatAnchorHeight();
        if (!height) return false;
        Vec2 position = layout->WorldPosition();
        position.y = *height;
        layout->SetWorldPosition(position);
        return true;
    }

    ContentID content_id = ContentID::chatting;
    bool unlock = true;

private:
    void Bind() override {
        original_position_ = layout->WorldPosition();
        pill_color_ = pill->color;
        SetLastChat();
        gate_.Watch({.content = content_id, .show = [this](bool open) { unlock = open; }});

        disposer += OnClick(btn_open, [this] { OnClickOpenChatting(); });
        disposer += OnClick(btn_bar, [this] { OnClickOpenChatting(); });
        disposer += Chat().receive.Subscribe([this] { SetLastChat(); });
        disposer += Chat().on_chat_state_changed.Subscribe([this] { SetLastChat(); });
        disposer += Chat().reset_bar_position.Subscribe([this] {
            move_.Stop();
            lift_ = 0;
            layout->SetWorldPosition(original_position_);
        });
        // A resized window moves the HUD's anchor, and the bar goes with it, as lifted as it was.
        disposer += Screen::main().resized.Subscribe([this] {
            move_.Stop();
            if (!PlaceAtHud()) return;
            original_position_ = layout->WorldPosition();
            layout->position.y += lift_;
        });
        disposer += Chat().refresh_bar_position.Subscribe(
            [this](float offset, float seconds) { Move(offset, seconds); });
        // The panels that grow taller lift the bar with them.
        disposer += Expander::moved.Subscribe([](double rise, double seconds) {
            Chat().refresh_bar_position.Raise(static_cast<float>(rise), static_cast<float>(seconds));
        });
        disposer += Expander::collapsed.Subscribe([] { Chat().reset_bar_position.Raise(); });
    }

    void Unbind() override {
        move_.Stop();
        Page::Unbind();
    }

    // The menu's bubble opens over the floor where the ticker lies, and the ticker gives way to it.
    void OnUpdate() override { parent->SetActive(!Project::main().open_bubble); }

    void RequiredLocalizationKeys() override { SetLastChat(); }

    void Move(double offset, double seconds) {
        move_.Stop();
        const double from = layout->position.y;
        lift_ += offset;
        move_ = TweenValue<double>(*this, from, from + offset, {.seconds = seconds, .ease = Ease::out_back},
                                   [this](double y) { layout->position.y = y; });
    }

    void SetLastChat() {
        txt_chat->set_text(LastChat());
        // Without a line to show, only the button is left over the floor, and only it takes taps.
        const bool shown = !txt_chat->text().empty();
        pill->color = shown ? pill_color_ : pill_color_.WithAlpha(0);
        btn_bar->object().SetActive(shown);
    }

    static std::string LastChat() {
        if (!Chat().chat_connect()) return Phrase("UI/chat/join/fail");
        const std::vector<ChatMessage>& messages = Chat().chatting_messages;
        if (messages.empty()) return "";
        // A message without a tag, such as the ban notice, is shown all the same.
        const ChatMessage& newest = messages.back();
        return ChatLine(newest.nickname, ReadChatMessage(newest.message).text);
    }

    void OnClickOpenChatting() {
        if (!unlock) {
            Toast::Show(btn_bar->object().WorldPosition().y,
                        Phrase("content_lock/unlock_msg", UnlockCondition(content_id)));
            return;
        }
        OpenPage<ChattingPage>(SafeAreaType::middle_safe_area);
        Project::on_complete_tutorial.Raise();
    }

    Vec2 original_position_;
    // How far the panels below have lifted the bar from its place.
    double lift_ = 0;
    Color pill_color_;
    UnlockGate gate_;
    Tween move_;

    Field<Button> btn_open{this, "btn_open"};
    Field<Button> btn_bar{this, "btn_bar"};
    Field<Text> txt_chat{this, "txt_chat"};
    Field<Object> bg_parent{this, "bg_parent"};
    Field<Image> pill{this, "bg_parent"};
    Field<Object> parent{this, "parent"};
};

const ComponentClass<ChattingBar> kClass;

}  // namespace

void StartChat() {
    Chat().Start(Chat().SetupAsync());
}

Ref<Page> OpenChattingBar() {
    // Only over the main stage, whose HUD has its place.
    if (!ChatAnchorHeight()) return {};
    return OpenPage<ChattingBar>(SafeAreaType::back_safe_area, [](ChattingBar& bar) { bar.PlaceAtHud(); });
}

void CloseChattingBar() {
    UIAssistant::main().Close<ChattingBar>();
}

Routine OpenChattingBarIfShown() {
    if (!CurrentUser::main().device.show_chatting) co_return;
    const Ref<Page> bar = OpenChattingBar();
    co_await UntilOrTimeout([bar] { return !bar || bar->state() == Page::State::Opened; }, kLongestBarWait);
}

void CloseChat() {
    UIAssistant::main().Close<ChattingPage>();
}

void ResetChatBar() {
    Chat().reset_bar_position.Raise();
}

}  // namespace ember
