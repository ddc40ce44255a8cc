#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

// The form in which settings and preferences are stored: one JSON object of texts.
namespace ember::platform {

using TextMap = std::map<std::string, std::string, std::less<>>;

// Empty for a missing file; none for one that is unreadable or of another form.
std::optional<TextMap> ReadTextMap(const std::filesystem::path& file);
// Replaces the file in one step, or throws.
void WriteTextMap(const std::filesystem::path& file, const TextMap& values);

// Renames a damaged file, so that what could be rescued from it is not overwritten.
void MoveAside(const std::filesystem::path& file);

}  // namespace ember::platform
