#pragma once

#include <filesystem>

namespace ember::backend {

// Keeps a second game or server out of a data folder, which it creates if need be. The system
// releases the lock however the process ends.
class FolderLock {
public:
    // Throws, with a message for the user, when the folder is taken.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_;
};

}  // namespace ember::backend
