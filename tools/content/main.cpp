// Assembles the content folder that the programs load: emberstride-content SOURCE BUILT
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "base/files.h"
#include "tools/content/steps.h"

namespace ember::content {
namespace {

namespace fs = std::filesystem;

// Steps register themselves from constants in several source files, whose order of initialisation
// is not fixed. A static inside the function exists from the first call, whichever constant comes
// first.
std::multimap<std::string, Step::Action>& Steps() {
    static std::multimap<std::string, Step::Action> steps;
    return steps;
}

std::map<std::string, std::vector<std::string>>& OtherFolders() {
    static std::map<std::string, std::vector<std::string>> folders;
    return folders;
}

// Names, sizes and times of everything that a folder's steps depend on.
std::string Fingerprint(const fs::path& folder) {
    std::string fingerprint;
    auto files = ListFiles(folder);
    // The program counts as an input, so rebuilding it reruns every step.
    files.push_back(ProgramPath());
    for (const auto& file : files) {
        fingerprint += fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                                   fs::last_write_time(file).time_since_epoch().count());
    }
    return fingerprint;
}

void Build(const fs::path& source, const fs::path& built) {
    std::set<std::string> folders;
    // Several steps may share a folder; the set visits it once, and equal_range below then runs
    // them all.
    for (const auto& [folder, action] : Steps()) folders.insert(folder);
    for (const auto& folder : folders) {
        if (!fs::exists(source / folder)) continue;
        // Kept beside the built folder, so that the records do not become part of the content.
        const fs::path record = built.parent_path() / "content-steps" / folder;
        std::string fingerprint = Fingerprint(source / folder);
        for (const auto& other : OtherFolders()[folder]) fingerprint += Fingerprint(source / other);
        if (fs::exists(built / folder) && ReadFile(record) == fingerprint) continue;
        // The old record goes before the steps run, and the new one is written only after all have
        // succeeded. If a step throws, no record is left, and the next run builds the folder again
        // even though it may exist half made.
        fs::remove(record);
        const auto [first, last] = Steps().equal_range(folder);
        for (auto step = first; step != last; ++step) step->second(source, built);
        WriteFile(record, fingerprint);
    }
}

Step Copied(const std::string& folder) {
    // The folder's name is captured by copy, since the action runs long after this call has
    // returned.
    return Step(folder, [folder](const fs::path& source, const fs::path& built) {
        // Files deleted from the source would otherwise linger, and fs::copy would fail on those
        // already there.
        fs::remove_all(built / folder);
        fs::create_directories(built);
        fs::copy(source / folder, built / folder, fs::copy_options::recursive);
    });
}

const Step kArt = Copied("art");
const Step kCaptions = Copied("captions");
const Step kTemplates = Copied("templates");

}  // namespace

Step::Step(std::string folder, Action action, std::vector<std::string> other_folders) {
    // Must come before the next line, which moves `folder` away. Steps of the same folder pool
    // their other folders, so a change in one reruns them all.
    std::ranges::move(other_folders, std::back_inserter(OtherFolders()[folder]));
    Steps().emplace(std::move(folder), std::move(action));
}

}  // namespace ember::content

int main(int argc, char** argv) {
    // Exits with 2 for wrong usage, 1 for a failed build and 0 otherwise.
    if (argc != 3) {
        fmt::print(stderr, "usage: emberstride-content SOURCE BUILT\n");
        return 2;
    }
    try {
        ember::content::Build(argv[1], argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "content: {}\n", error.what());
        return 1;
    }
}
