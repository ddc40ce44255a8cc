// Short messages that float over everything and go back to the pool when their clip ends.
#pragma once

#include <string>

namespace ember {

struct Toast {
    // `y` is the height on the canvas of what the message is about: `button.object().WorldPosition().y`.
    static void Show(double y, const std::string& message);
};

struct PowerToast {
    static void Show(int before, int after);
};

}  // namespace ember
