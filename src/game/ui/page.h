#pragma once

#include <functional>
#include <vector>

#include "game/core/view.h"

namespace ember {

class Button;
class CanvasGroup;
class ClipPlayer;

// A screen, pop-up or dialog. Each class exists once, made from the template of its name, which has a child
// "Layout" and may have the clips "Open" and "Close", buttons "btn_close" and "btn_bgClose", a backdrop "bg",
// and the attributes cancelable, close-lock, first-sibling, auto-scale, offset-min and offset-max.
//
// Open it with OpenPage or OpenWith (ui_assistant.h). It is bound before it opens and unbound when it has
// closed.
class Page : public View {
public:
    enum class State { None, OpenStarted, Opened, CloseStarted, Closed };

    State state() const { return state_; }
    bool IsOpen() const { return state_ == State::OpenStarted || state_ == State::Opened; }
    // How many times it has finished closing.
    int closings() const { return closings_; }

    // Overrides add their own steps around these. Closing a page that is not open does nothing, and the lock
    // is not looked at.
    virtual void Open();
    virtual void Close();

    // An open cancelable page stands in the history, which keeps the back key quiet.
    bool cancelable = true;
    // UIAssistant::Close refuses the page.
    bool close_lock = false;
    bool first_sibling = false;

    Field<Object> layout{this, "Layout"};
    // Each of these may be empty.
    Ref<Button> btn_close;
    Ref<Button> btn_bg_close;
    Ref<ClipPlayer> animator;
    Ref<CanvasGroup> canvas_group;

protected:
    // The opening clip has ended.
    virtual void OpenComplete() {}

    // An override calls this form first.
    void OnLoad(const TemplateNode& node) override;
    bool StaysOutOfPool() const final { return true; }

private:
    friend class UIAssistant;

    Routine PlayClip(const char* name);
    Routine RoutineOpenAnimation();
    Routine RoutineCloseAnimation();
    void FinishClosing();
    void FitTallness();

    State state_ = State::None;
    // The template's vertical offsets of the layout that stretch with the screen's tallness, 0 for one that
    // does not, and the tallness that they are stretched to now.
    double stretched_bottom_ = 0;
    double stretched_top_ = 0;
    double tallness_ = 1;
    Subscription screen_resized_;
    int closings_ = 0;
    RoutineHandle closing_;
    std::vector<std::function<void()>> on_closed_;
    Subscriptions close_buttons_;
};

template <class TController>
using PageOf = ViewOf<TController, Page>;

// Waits until this opening of the page has ended. There is nothing to wait for when it could not be opened.
Wait UntilClosed(Ref<Page> page);

}  // namespace ember
