#include "platform/settings.h"

#include <cctype>
#include <cstdlib>

#include "base/log.h"

namespace ember::platform {

Settings::Settings(const std::filesystem::path& file) {
    if (auto stored = ReadTextMap(file)) {
        values_ = std::move(*stored);
    } else {
        LogWarning("{} is ignored: it must be a JSON object of texts", file.string());
    }
}

std::string Settings::Get(std::string_view key, std::string_view fallback) const {
    std::string variable = "EMBERSTRIDE_";
    for (const unsigned char c : key) variable += static_cast<char>(std::toupper(c));
    if (const char* value = std::getenv(variable.c_str())) return value;

    const auto found = values_.find(key);
    return found == values_.end() ? std::string(fallback) : found->second;
}

}  // namespace ember::platform
