#pragma once

#include "game/ui/page.h"

namespace ember {

// The spinner that covers the screen while the game loads or changes level.
class LoadingPage final : public Page, public INotRestore {
public:
    static Ref<LoadingPage> Show();
    static void Hide();

private:
    void PreBind() override;
    void OnFixedUpdate() override;

    Field<Object> img_loading{this, "img_loading"};
};

}  // namespace ember
