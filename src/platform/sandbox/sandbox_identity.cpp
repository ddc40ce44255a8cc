/*
 * Signs a player in from a remembered token or, failing that, through a form that the game service
 * checks. SignIn tries Recall first; otherwise Ask shows the form and OnChecked reads the answer,
 * and a refusal that the player can mend leads back to Ask with the reason. The rounds end with a
 * sign-in, a cancel or another kind of failure. The callbacks hold a plain `this`, so the object
 * has to outlive an open form or request.
 */
#include "platform/sandbox/sandbox_identity.h"

#include "base/log.h"
#include "platform/service/service_client.h"

namespace ember::platform {
namespace {

using Outcome = IdentityResult::Outcome;
using Problem = IdentityQuestion::Problem;

// The refusals that the player can mend by filling in the form again.
Problem ProblemOf(const ServerResponse& response) {
    if (response.kind() == protocol::ErrorKind::wrong_credentials) return Problem::wrong_passphrase;
    if (response.kind() == protocol::ErrorKind::rejected) return Problem::malformed;
    if (response.kind() == protocol::ErrorKind::too_many_requests) return Problem::too_many_attempts;
    return Problem::none;
}

}  // namespace

void SandboxIdentity::SignIn(IdentityProvider provider, Done done) {
    if (const auto remembered = Recall(provider)) return done(*remembered);
    Ask({.provider = provider}, std::move(done));
}

void SandboxIdentity::SignOut(IdentityProvider provider) {
    Memory(provider).Remove();
}

SecretFile SandboxIdentity::Memory(IdentityProvider provider) const {
    const bool google = provider == IdentityProvider::Google;
    // One file per provider, so signing out of one leaves the other remembered.
    return SecretFile(folder_ / (google ? "identity_google" : "identity_apple"));
}

std::optional<IdentityResult> SandboxIdentity::Recall(IdentityProvider provider) const {
    try {
        const std::string line = Memory(provider).Read().value_or("");
        const std::size_t space = line.find(' ');
        // The line is cut at its first space, so a token must not contain one: "abc me@home" gives
        // the token "abc" and the address "me@home". A missing or empty file arrives here as ""
        // and counts as nothing remembered.
        if (space == std::string::npos) return std::nullopt;
        return IdentityResult{Outcome::signed_in, line.substr(0, space), line.substr(space + 1)};
    } catch (const std::exception& problem) {
        LogWarning("The remembered identity cannot be read: {}", problem.what());
        return std::nullopt;
    }
}

void SandboxIdentity::Ask(IdentityQuestion question, Done done) {
    if (!prompts_.identity) return done({.outcome = Outcome::cancelled});

    prompts_.identity(question, [this, question, done](std::optional<IdentityForm> form) mutable {
        if (!form) return done({.outcome = Outcome::cancelled});
        // Only the address is carried into a possible next round; the passphrase has to be typed
        // again.
        question.address = form->address;
        service_.Async(
            calls::SandboxIdentity(question.provider, form->address, form->passphrase),
            [this, question, done](const ServerResponse& response) { OnChecked(question, response, done); });
    });
}

void SandboxIdentity::OnChecked(IdentityQuestion question, const ServerResponse& response, Done done) {
    if (!response.IsSuccess()) {
        question.problem = ProblemOf(response);
        if (question.problem != Problem::none) return Ask(std::move(question), std::move(done));
        return done({.outcome = Outcome::failed});
    }

    IdentityResult result{Outcome::signed_in, response.Text("token"), response.Text("address")};
    try {
        // Stored before `done` runs, in the form that Recall splits. A failed write costs only the
        // memory, not this sign-in.
        Memory(question.provider).Write(result.token + " " + result.email);
    } catch (const std::exception& problem) {
        LogWarning("The identity will be asked for again at the next start: {}", problem.what());
    }
    done(std::move(result));
}

}  // namespace ember::platform
