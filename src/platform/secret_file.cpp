/*
 * Keeps secrets in small files, and for LastingSecret in two files that repair each other.
 * ReadChecked accepts a file only if its check digits fit, and LastingSecret then picks the sound
 * secret, or makes one, and rewrites whichever file lacks it.
 */
#include "platform/secret_file.h"

#include <fmt/ranges.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "platform/text_map_file.h"

namespace ember::platform {
namespace {

constexpr std::size_t kSecretBytes = 32;
constexpr std::size_t kCheckBytes = 4;

std::string WithCheckDigits(std::string_view secret) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
    crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size());
    // 64 digits of secret, a space and 8 check digits from the first 4 hash bytes make a line of
    // 73 characters.
    return fmt::format("{} {:02x}", secret, fmt::join(hash.begin(), hash.begin() + kCheckBytes, ""));
}

// None when the file is missing or damaged.
std::optional<std::string> ReadChecked(const std::filesystem::path& file) {
    const std::optional<std::string> line = SecretFile(file).Read();
    if (!line) return std::nullopt;
    const std::string secret = line->substr(0, 2 * kSecretBytes);
    // A line that was cut short fails as well: "abc" would need check digits after it to match.
    if (*line == WithCheckDigits(secret)) return secret;
    MoveAside(file);
    return std::nullopt;
}

// The other file holds the secret, so a failure can wait for the next start.
void Mend(const std::filesystem::path& file, std::string_view secret) {
    try {
        SecretFile(file).Write(WithCheckDigits(secret));
    } catch (const std::exception& problem) {
        LogWarning("A secret has no second copy: {}", problem.what());
    }
}

}  // namespace

std::string RandomSecret() {
    // Has to come before the random bytes are drawn. Repeated calls are fine, as libsodium then
    // returns 1; only a negative result is a failure.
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

std::string LastingSecret(const std::filesystem::path& file) {
    const std::filesystem::path twin = file.string() + ".copy";
    // A file that exists but cannot be read throws here instead of counting as missing, so it is
    // never replaced by a new secret.
    std::optional<std::string> secret = ReadChecked(file);
    const std::optional<std::string> copy = ReadChecked(twin);
    if (!secret && copy) {
        Mend(file, *copy);
        return *copy;
    }
    if (!secret) {
        secret = RandomSecret();
        // Written directly and not through Mend: no other file holds this secret yet, so a failure
        // must reach the caller.
        SecretFile(file).Write(WithCheckDigits(*secret));
    }
    // Covers a missing twin and also one with a different sound secret; the main file wins.
    if (copy != secret) Mend(twin, *secret);
    return *secret;
}

}  // namespace ember::platform
