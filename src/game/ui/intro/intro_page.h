#pragma once

#include "game/ui/controls.h"

namespace ember {

// The story that a new player sees once. Each child of "scenes" is shown while the clips "Scene_NN" and
// "Scene_NN_Out" play, and the page closes after the last.
class IntroPage final : public Page {
public:
    void Open() override;
    void Close() override;

private:
    void Bind() override;

    Routine RoutineIntro();
    Routine RoutineSkip();

    Field<Object> scenes{this, "scenes"};
    Field<Text> txt_story{this, "txt_story"};
    Field<Button> btn_skip{this, "btn_skip"};
    RoutineHandle asking_;
};

}  // namespace ember
