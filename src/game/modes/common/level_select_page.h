#pragma once

#include "game/modes/common/level_select.h"
#include "game/ui/controls.h"

namespace ember {

// An entry page on which the player steps through a mode's levels and starts a run on one: its selector and
// its three ticket buttons, bound to the controller's Setup, OnClickArrow, OnClickAuto and OnClickStart. The
// page chooses a level when it opens without one, and forgets it when it closes.
template <class TPage, class TController>
class LevelSelectPage : public PageOf<TController> {
public:
    void Close() override {
        if (this->IsOpen()) selector->index = -1;
        Page::Close();
    }

    Field<LevelSelector> selector{this, "selector"};
    Field<StartButtons> buttons{this, "buttons"};

protected:
    // The position of the level shown first.
    virtual int FirstLevel() const = 0;

    void PreBind() override {
        if (selector->index < 0) selector->index = FirstLevel();
        this->controller().Setup(page());
    }

    void Bind() override {
        using Arrow = LevelSelector::Arrow;
        this->disposer +=
            OnClick(selector->btn_left, [this] { this->controller().OnClickArrow(page(), Arrow::left); });
        this->disposer +=
            OnClick(selector->btn_right, [this] { this->controller().OnClickArrow(page(), Arrow::right); });
        buttons->Subscribe(
            this->disposer, [this](int runs) { this->controller().OnClickAuto(page(), runs); },
            [this] { this->controller().OnClickStart(page()); });
    }

private:
    TPage& page() { return static_cast<TPage&>(*this); }
};

}  // namespace ember
