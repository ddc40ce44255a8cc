// Reading and writing whole files, and finding the content that ships with the program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

// None when the file is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// For files that can be made again. Creates missing folders; throws std::runtime_error naming the file.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// For files that must survive: after a crash or power cut the file is the old or the new one, never a mix.
// Only its owner can read it. Creates missing folders; throws std::runtime_error naming the file.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// The files below `folder` with an extension such as ".xml" (empty: all), sorted. A missing folder has none.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                             std::string_view extension = {});

std::filesystem::path ProgramPath();
// The built content, which lies beside the program's bin/ folder.
std::filesystem::path BuiltContentFolder();

}  // namespace ember
