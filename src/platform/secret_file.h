#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ember::platform {

// 64 hexadecimal digits that nobody can guess.
std::string RandomSecret();

// One line of text that only the device's owner may read. It is kept apart from the preferences,
// so that losing or clearing those never costs the player an account.
class SecretFile {
public:
    explicit SecretFile(std::filesystem::path file) : file_(std::move(file)) {}

    // None when there is no such file or it is empty. Throws when it exists but cannot be read.
    std::optional<std::string> Read() const;
    // Throws when the secret could not be stored.
    void Write(std::string_view secret) const;
    void Remove() const;

    // The stored random secret; the first call makes it. A damaged one is moved aside and replaced.
    // Throws as Read and Write do.
    std::string ReadOrCreate() const;

private:
    std::filesystem::path file_;
};

}  // namespace ember::platform
