#pragma once

#include <string>
#include <string_view>

namespace ember::backend {

// A guest's password is a long random value; a person's passphrase needs a costly hash.
enum class SecretKind { generated, chosen };

// 256 random bits as hexadecimal text.
std::string NewToken();
// A fast hash, as hexadecimal text, for what cannot be guessed or is no secret.
std::string Digest(std::string_view text);

// Salted Argon2id.
std::string HashPassword(std::string_view password, SecretKind kind);
bool PasswordMatches(const std::string& hash, std::string_view password);

}  // namespace ember::backend
