#pragma once

#include "game/ui/controls.h"

namespace ember {

// Asks whether to skip the intro. Closing it any other way than by its button declines.
class SkipPage final : public Page {
public:
    bool skip = false;

private:
    void PreBind() override;
    void Bind() override;

    Field<Image> img_speech{this, "img_speech"};
    Field<Button> btn_confirm{this, "btn_confirm"};
};

}  // namespace ember
