#pragma once

#include "game/ui/controls.h"

namespace ember {

// Asks whether to quit, when the back key has nothing else to do.
class QuitMessagePage final : public Page {
    void Bind() override { disposer += OnClick(btn_ok, Project::Quit); }

    Field<Button> btn_ok{this, "btn_ok"};
};

}  // namespace ember
