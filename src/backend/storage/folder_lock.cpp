/*
 * Takes an exclusive lock on service.lock inside the folder and holds it while the object lives,
 * since the lock goes with the open descriptor.
 */
#include "backend/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

namespace ember::backend {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "service.lock";
    descriptor_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), file.string());
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run for a constructor that throws, so the descriptor is closed
        // here.
        close(descriptor_);
        throw std::runtime_error("Another Emberstride game or server is already using " + folder.string() +
                                 ". Close it, or choose another --data folder.");
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

}  // namespace ember::backend
