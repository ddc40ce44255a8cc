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

private:
    std::filesystem::path file_;
};

// The random secret in `file`; the first call makes it. Losing it would lose an account, so it has check
// digits and a twin in "<file>.copy", and either file mends the other. When both are damaged they are moved
// aside and a new secret is made. Throws when the files cannot be read, or a new secret cannot be stored.
std::string LastingSecret(const std::filesystem::path& file);

}  // namespace ember::platform
