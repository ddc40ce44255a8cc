#pragma once

#include "base/signal.h"
#include "engine/canvas/pointer.h"

namespace ember {

// Base of the widgets that answer touches and can be switched off.
class Control : public Component, public PointerHandler {
public:
    // The player clicked some button, or switched some toggle on.
    static inline Signal<> used;

    bool interactable() const { return interactable_; }
    void set_interactable(bool interactable);
    // Interactable itself, and no canvas group above says otherwise.
    bool IsInteractable() const;

    // Small controls reach out to the least size of a touch target.
    double TouchReach() const override;

protected:
    void OnLoad(const TemplateNode& node) override;
    // Shows the control's state.
    virtual void Redraw() {}

private:
    bool interactable_ = true;
};

}  // namespace ember
