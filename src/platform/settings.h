#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/text_map_file.h"

namespace ember::platform {

// The settings of a deployment: credentials, identifiers and the platform kind. A value comes from
// the environment variable EMBERSTRIDE_<KEY>, else from a JSON file of texts. Never log one.
class Settings {
public:
    Settings() = default;
    // A missing file gives no settings; an unreadable one is reported and ignored.
    explicit Settings(const std::filesystem::path& file);

    std::string Get(std::string_view key, std::string_view fallback = {}) const;

private:
    TextMap values_;
};

}  // namespace ember::platform
