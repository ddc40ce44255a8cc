#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/identity.h"
#include "platform/store.h"

namespace ember::platform {

struct IdentityQuestion {
    enum class Problem { none, wrong_passphrase, malformed, too_many_attempts };

    IdentityProvider provider = IdentityProvider::Google;
    // When the form is shown again: why, and the address that was typed.
    Problem problem = Problem::none;
    std::string address{};
};

struct IdentityForm {
    std::string address;
    std::string passphrase;
};

// How the sandbox stand-ins ask the player. The game fills these in with its dialogs and a test
// with a script. Each calls `answer` once, on the main thread, also when its dialog is closed from
// outside; one left empty counts as a refusal.
struct Prompts {
    // None when the player cancels.
    std::function<void(IdentityQuestion, std::function<void(std::optional<IdentityForm>)> answer)> identity;
    // True when the countdown ran to its end.
    std::function<void(int seconds, std::function<void(bool)> answer)> advertisement;
    // True when the player confirms.
    std::function<void(StoreProduct, std::function<void(bool)> answer)> purchase;
    std::function<void(std::function<void()> answer)> review;
};

}  // namespace ember::platform
