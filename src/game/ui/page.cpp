#include "game/ui/page.h"

#include "engine/canvas/widgets.h"
#include "engine/render/screen.h"
#include "game/core/content_animator.h"
#include "game/core/content_sound.h"
#include "game/ui/ui_assistant.h"

namespace ember {
namespace {

// How far the backdrop reaches beyond the page, so that it also covers what lies outside the safe area.
constexpr Vec2 kBackdropReach(500, 500);

Button* FindButton(const Object& page, std::string_view name) {
    const Object* found = page.Find(name);
    return found ? found->Get<Button>() : nullptr;
}

// 1 on a 9:16 screen, more on a taller one.
double Tallness() {
    const Rect picture = Screen::main().picture();
    return Screen::kWidestAspect * picture.height() / picture.width();
}

}  // namespace

void Page::OnLoad(const TemplateNode& node) {
    cancelable = node.Flag("cancelable", true);
    close_lock = node.Flag("close-lock");
    first_sibling = node.Flag("first-sibling");
    animator = object().Get<ContentAnimator>();
    canvas_group = object().GetOrAdd<CanvasGroup>();
    btn_close = FindButton(object(), "btn_close");
    btn_bg_close = FindButton(object(), "btn_bgClose");

    // Not while it opens, or the second tap of a double tap would close it again.
    const auto close_if_open = [this] {
        if (state_ == State::Opened) Close();
    };
    for (const Ref<Button>& button : {btn_close, btn_bg_close}) {
        if (button) close_buttons_ += button->clicked.Subscribe(close_if_open);
    }

    if (Object* bg = object().Find("bg"); node.Flag("auto-scale", true) && bg && bg->parent() == &object()) {
        RectOf(*bg).SetOffsets(-kBackdropReach, kBackdropReach);
    }
    const RectTransform& rect = RectOf(*layout);
    if (node.Flag("offset-min")) stretched_bottom_ = rect.offset_min().y;
    if (node.Flag("offset-max")) stretched_top_ = rect.offset_max().y;
    FitTallness();
    // A window can be resized at any time, with the page open or not.
    if (stretched_bottom_ != 0 || stretched_top_ != 0)
        screen_resized_ = Screen::main().resized.Subscribe([this] { FitTallness(); });
}

// By the change alone, since what else moves the layout (as an expander does) moves it from there.
void Page::FitTallness() {
    const double tallness = Tallness();
    const double change = tallness - tallness_;
    if (change == 0) return;
    RectTransform& rect = RectOf(*layout);
    rect.set_offset_min(rect.offset_min() + Vec2(0, stretched_bottom_ * change));
    rect.set_offset_max(rect.offset_max() + Vec2(0, stretched_top_ * change));
    tallness_ = tallness;
}

void Page::Open() {
    if (IsOpen()) return;
    state_ = State::OpenStarted;
    if (cancelable) UIAssistant::main().history_.push_back(this);
    canvas_group->blocks_touches = true;
    canvas_group->interactable = true;
    SetVisible(true);
    // A hook may have closed it again.
    if (state_ == State::OpenStarted) Start(RoutineOpenAnimation());
}

void Page::Close() {
    if (!IsOpen()) return;
    state_ = State::CloseStarted;
    std::erase(UIAssistant::main().history_, Ref<Page>(this));
    canvas_group->blocks_touches = false;
    // On the service, so that nothing that stops the page's own routines leaves it half closed.
    UIAssistant::main().Restart(closing_, RoutineCloseAnimation());
}

Routine Page::PlayClip(const char* name) {
    if (const auto* sound = object().Get<ContentSound>()) sound->Play(name);
    if (animator) co_await animator->PlayAndWait(name);
}

Routine Page::RoutineOpenAnimation() {
    co_await PlayClip("Open");
    if (state_ != State::OpenStarted) co_return;
    state_ = State::Opened;
    OpenComplete();
}

Routine Page::RoutineCloseAnimation() {
    co_await PlayClip("Close");
    FinishClosing();
}

void Page::FinishClosing() {
    if (state_ != State::CloseStarted) return;
    closing_.Stop();
    Guarded(object().name, [this] { Unbind(); });
    SetVisible(false);
    state_ = State::Closed;
    ++closings_;
    // Moved out first, because an action may open the page again.
    for (const auto& action : std::exchange(on_closed_, {})) Guarded(object().name, action);
}

Wait UntilClosed(Ref<Page> page) {
    const bool under_way = page && (page->IsOpen() || page->state() == Page::State::CloseStarted);
    return WaitWithDelay([page, under_way, closings = page ? page->closings() : 0] {
        return !under_way || !page || page->closings() != closings;
    });
}

}  // namespace ember
