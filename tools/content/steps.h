#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace ember::content {

// One step of the content build. It turns the source folder `content/<folder>` into built files, and
// throws to fail the build. Declare one at namespace scope to add it:
//
//     const Step kArt{"art", [](const auto& source, const auto& built) { ... }};
//
// `source` and `built` are the two content roots. A step runs again only when something in its folder, or
// the content builder itself, has changed; it clears its own earlier output.
struct Step {
    using Action =
        std::function<void(const std::filesystem::path& source, const std::filesystem::path& built)>;

    // `other_folders` are further source folders that the step reads.
    Step(std::string folder, Action action, std::vector<std::string> other_folders = {});
};

}  // namespace ember::content
