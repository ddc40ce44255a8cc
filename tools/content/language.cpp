// Merges each language's phrase files and row names, and the list of forbidden words, into the BSON that the
// game loads.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "tools/content/steps.h"
#include "tools/content/tables.h"

namespace ember::content {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json LoadJson(const fs::path& file) {
    try {
        // A file that cannot be read becomes empty text, which is not valid JSON, so it is
        // reported by name just as a malformed file is.
        return json::parse(ReadFile(file).value_or(""));
    } catch (const json::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

void WriteResource(const fs::path& built, const std::string& name, json entries) {
    std::string bytes;
    // BSON allows only an object at the top, so the list is wrapped in one whose single key is the
    // resource's name.
    json::to_bson(json{{name, std::move(entries)}}, bytes);
    WriteFile(built / "language" / (name + ".bson"), bytes);
}

json MergePhrases(const std::map<std::string, std::string>& row_names, const fs::path& folder) {
    std::map<std::string, std::string> defined_in;
    json entries = json::array();
    for (const auto& [key, text] : row_names) {
        // Row names are entered first, so a phrase file that repeats one of their keys is refused,
        // with this text as the other place.
        defined_in[key] = "content/names";
        entries.push_back({{"key", key}, {"msg", text}});
    }
    for (const fs::path& file : ListFiles(folder, ".json")) {
        const json phrases = LoadJson(file);
        for (const auto& [key, text] : phrases.items()) {
            // emplace leaves an existing entry alone, so on a clash `first` still tells where the
            // key was first defined.
            const auto [first, added] = defined_in.emplace(key, file.filename());
            if (!added) {
                throw std::runtime_error(
                    fmt::format("{}: \"{}\" is also in {}", file.string(), key, first->second));
            }
            entries.push_back({{"key", key}, {"msg", text}});
        }
    }
    return entries;
}

void BuildLanguages(const fs::path& source, const fs::path& built) {
    // Clears the folder so that a language since dropped leaves no file behind.
    fs::remove_all(built / "language");
    for (const auto& [language, row_names] : TablePhrases(source)) {
        WriteResource(built, language, MergePhrases(row_names, source / "language" / language));
    }
    json slang = json::array();
    for (const json& word : LoadJson(source / "language" / "slang.json")) slang.push_back({{"msg", word}});
    WriteResource(built, "slang", std::move(slang));
}

// The step belongs to the folder "language", but a change in any of kSheetFolders reruns it too.
const Step kLanguage{"language", BuildLanguages, kSheetFolders};

}  // namespace
}  // namespace ember::content
