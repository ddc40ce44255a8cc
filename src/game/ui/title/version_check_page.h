#pragma once

#include "game/ui/controls.h"

namespace ember {

// The dead end for an app that the server does not accept: its one button opens the store and quits.
class VersionCheckPage final : public Page {
    void Bind() override;

    Field<Button> btn_update{this, "btn_update"};
};

}  // namespace ember
