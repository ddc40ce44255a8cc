#pragma once

#include <string>

#include "base/random.h"
#include "game/core/content_animator.h"
#include "game/ui/controls.h"

namespace ember {

// The first screen. It stays up through sign-in and the loading of the tables, and only the player's touch
// closes it.
class TitlePage final : public Page {
public:
    // Opens it, unless it is open.
    static Ref<TitlePage> Show();

    void Open() override;
    void Close() override;

    // Shows the server's label and the app's version.
    void SetServerName();
    // What the player is waiting for; empty while the game waits for the player. `progress` is from 0 to 1.
    void SetLoading(const std::string& text, std::optional<double> progress = {});
    void AllowTouch();

private:
    void PreBind() override;
    void Bind() override;
    void OpenComplete() override;

    Routine RoutineTitleIdle();
    Routine RoutineRirIdle();

    Field<ContentAnimator> title{this, "title"};
    Field<ContentAnimator> rir{this, "rir/main"};
    Field<Image> img_logo{this, "img_logo"};
    Field<Object> loading_canvas{this, "loading_canvas"};
    Field<Slider> gauge_loading{this, "gauge_loading"};
    Field<Text> txt_server{this, "txt_server"};
    Field<Text> txt_loading{this, "txt_loading"};
    Field<Text> txt_version{this, "txt_version"};
    Field<Button> btn_touch{this, "btn_touch"};
    Field<Image> img_touch{this, "img_touch"};
    // Its own, so that the time spent on the title does not change the game's luck.
    Random idle_choice_;
};

}  // namespace ember
