#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace ember::content {

// The source folders that the tables, the cards and the names of their rows are made from.
inline const std::vector<std::string> kSheetFolders{"balance", "lists",   "tables",
                                                    "cards",   "service", "names"};

// The phrases that name table rows, by language and key. `source` is the content folder.
std::map<std::string, std::map<std::string, std::string>> TablePhrases(const std::filesystem::path& source);

}  // namespace ember::content
