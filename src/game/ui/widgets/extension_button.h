#pragma once

#include "game/ui/controls.h"

namespace ember {

// The button that makes a panel taller or shorter. Its arrow points the way that the panel would go.
class ExtensionButton final : public Button {
public:
    void Refresh(bool extended);
    bool is_on() const { return icon->scale.y < 0; }

private:
    Field<Object> icon{this, "icon"};
};

}  // namespace ember
