#include "game/core/view.h"

namespace ember {

void View::SetupBindings() {
    PreBind();
    if (!bound_) {
        // Set first, so that a Bind that throws halfway is still undone.
        bound_ = true;
        Bind();
    }
    AfterBind();
}

void View::Unbind() {
    disposer.Clear();
    bound_ = false;
}

void View::OnDestroy() {
    if (bound_) Unbind();
    GameComponent::OnDestroy();
}

}  // namespace ember
