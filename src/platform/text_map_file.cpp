#include "platform/text_map_file.h"

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/log.h"

namespace ember::platform {

std::optional<TextMap> ReadTextMap(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return TextMap{};

    const auto json = nlohmann::json::parse(ReadFile(file).value_or(""), nullptr, false);
    if (!json.is_object()) return std::nullopt;
    TextMap values;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) return std::nullopt;
        values[key] = value.get<std::string>();
    }
    return values;
}

void WriteTextMap(const std::filesystem::path& file, const TextMap& values) {
    constexpr int kIndent = 2;
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : values) json[key] = value;
    WriteFileAtomically(file, json.dump(kIndent, ' ', false, nlohmann::json::error_handler_t::replace));
}

void MoveAside(const std::filesystem::path& file) {
    const std::string aside = file.string() + ".damaged";
    LogWarning("{} is damaged; it is kept as {}", file.string(), aside);
    std::error_code ignored;
    std::filesystem::rename(file, aside, ignored);
}

}  // namespace ember::platform
