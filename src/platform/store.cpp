#include "platform/store.h"

#include <fmt/format.h>

namespace ember::platform {

std::string Price::Text() const {
    if (hundredths % 100 == 0) return std::to_string(hundredths / 100);
    return fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
}

}  // namespace ember::platform
