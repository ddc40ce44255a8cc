#pragma once

#include <stdexcept>

#include "base/type_name.h"
#include "engine/scene/component.h"

namespace ember {

// Base of the single-instance services, which are components of the app's root object (templates/app.xml).
template <class T>
class IAssistant : public Component {
public:
    static T& main() {
        if (!main_) throw std::logic_error("there is no " + TypeName(typeid(T)));
        return static_cast<T&>(*main_);
    }
    static bool Exists() { return main_ != nullptr; }

protected:
    IAssistant() { main_ = this; }
    ~IAssistant() override {
        if (main_ == this) main_ = nullptr;
    }

private:
    static inline IAssistant* main_ = nullptr;
};

// A service that is set up before anything else runs, in the order of the root object's components.
class ISystemService {
public:
    // Ends when the service is ready. One that throws or takes too long is stopped and may be run again.
    virtual Routine SetupAsync() = 0;

protected:
    ~ISystemService() = default;
};

}  // namespace ember
