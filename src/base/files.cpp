/*
 * Reads and writes whole files through POSIX calls and finds the program's own folders. Both
 * public writers go through Write; the atomic one hands it a temporary name, then renames the
 * result over the real file. Scope guards close the files, also when an exception leaves the
 * function.
 */
#include "base/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "base/scope_guard.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void FailToWrite(const fs::path& file) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), std::strerror(errno)));
}

void Write(const fs::path& file, std::string_view bytes, mode_t mode, bool durable) {
    std::error_code reported_by_open;
    // An error here is dropped because open then fails too and is reported with the file's name.
    fs::create_directories(file.parent_path(), reported_by_open);
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (descriptor < 0) FailToWrite(file);
    const ScopeGuard closer([descriptor] { close(descriptor); });
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        // A signal gives -1 with EINTR; it counts as 0 bytes and the loop tries again. A short
        // write goes on with what is left.
        if (written < 0 && errno != EINTR) FailToWrite(file);
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    if (durable && fsync(descriptor) != 0) FailToWrite(file);
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    const ScopeGuard closer([descriptor] { close(descriptor); });
    std::string bytes;
    char block[16384];
    while (const ssize_t count = read(descriptor, block, sizeof block)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        bytes.append(block, std::max<ssize_t>(count, 0));
    }
    return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    Write(file, bytes, 0644, false);
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
    const fs::path temporary = file.string() + ".tmp";
    // Removes the draft after a failure; once the rename has succeeded, the name is gone and this
    // does nothing.
    const ScopeGuard cleaner([&] { unlink(temporary.c_str()); });
    // The bytes must be on disk before the rename, or a power cut could leave the real name on
    // incomplete data.
    Write(temporary, bytes, 0600, true);
    if (rename(temporary.c_str(), file.c_str()) != 0) FailToWrite(file);
    // The new name is durable only once its folder is.
    const int folder = open(fs::absolute(file).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // The iterator's order is unspecified, so sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

fs::path ProgramPath() {
    return fs::read_symlink("/proc/self/exe");
}

fs::path BuiltContentFolder() {
    // A program at /opt/x/bin/run gives /opt/x/content.
    return ProgramPath().parent_path().parent_path() / "content";
}

}  // namespace ember
