/*
 * Makes random tokens, digests and password hashes with libsodium. Each public function starts the
 * library itself, so callers need no set-up of their own. Tokens and digests leave as hexadecimal
 * text, while a password hash is libsodium's own string, which carries its salt and costs, so
 * PasswordMatches needs nothing else.
 */
#include "backend/accounts/secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace ember::backend {
namespace {

using Bytes = std::array<unsigned char, 32>;

void StartSodium() {
    // A static local is initialised once, even when threads race here. sodium_init returns 1 when
    // the library was already started, which is no failure.
    static const bool started = sodium_init() >= 0;
    if (!started) throw std::runtime_error("libsodium cannot start");
}

std::string Hex(const Bytes& bytes) {
    // 32 bytes give 64 digits, and the terminator makes 65.
    std::array<char, 2 * sizeof(Bytes) + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

}  // namespace

std::string NewToken() {
    StartSodium();
    Bytes bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return Hex(bytes);
}

std::string Digest(std::string_view text) {
    StartSodium();
    Bytes bytes;
    crypto_generichash(bytes.data(), bytes.size(), reinterpret_cast<const unsigned char*>(text.data()),
                       text.size(), nullptr, 0);
    return Hex(bytes);
}

std::string HashPassword(std::string_view password, SecretKind kind) {
    StartSodium();
    const bool chosen = kind == SecretKind::chosen;
    const int passes = chosen ? 2 : 1;
    // Shifting by 20 turns MiB into bytes: 19 MiB with two passes for a chosen secret, 1 MiB with
    // one pass for a generated one.
    const std::size_t memory = std::size_t{chosen ? 19u : 1u} << 20;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), passes, memory) != 0) {
        throw std::runtime_error("no memory to hash a password");
    }
    return hash.data();
}

bool PasswordMatches(const std::string& hash, std::string_view password) {
    StartSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace ember::backend
