#include "platform/secret_file.h"

#include <fmt/ranges.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

#include "base/files.h"
#include "base/text.h"
#include "platform/text_map_file.h"

namespace ember::platform {
namespace {

constexpr std::size_t kSecretBytes = 32;

bool IsRandomSecret(std::string_view text) {
    return text.size() == 2 * kSecretBytes &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

std::string RandomSecret() {
    if (sodium_init() < 0) throw std::runtime_error("No secure random source");
    std::array<unsigned char, kSecretBytes> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::optional<std::string> SecretFile::Read() const {
    if (!std::filesystem::exists(file_)) return std::nullopt;
    const auto text = ReadFile(file_);
    if (!text) throw std::runtime_error("Cannot read " + file_.string());
    const std::string_view secret = Trim(*text);
    if (secret.empty()) return std::nullopt;
    return std::string(secret);
}

void SecretFile::Write(std::string_view secret) const {
    WriteFileAtomically(file_, secret);
}

void SecretFile::Remove() const {
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
}

std::string SecretFile::ReadOrCreate() const {
    if (const auto stored = Read()) {
        if (IsRandomSecret(*stored)) return *stored;
        MoveAside(file_);
    }
    const std::string secret = RandomSecret();
    Write(secret);
    return secret;
}

}  // namespace ember::platform
