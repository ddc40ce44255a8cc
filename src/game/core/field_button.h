#pragma once

namespace ember {

// A component of a field object that reacts to a tap on its collider.
class IButton {
public:
    virtual void OnClick() = 0;

protected:
    ~IButton() = default;
};

}  // namespace ember
