/*
 * Signs players in, either as guests with an id and password or through an identity, which is a
 * provider, an address and a passphrase. The slow hash can be done ahead: PrepareSignInCheck
 * applies the limits and reads the stored hash, SignInCheck::Run does the hashing, and the handler
 * picks up the result through PreparedCheck and makes sure that the stored hash is still the same.
 * Without a prepared check the handler hashes for itself. An identity takes two steps:
 * IssueIdentityToken trades the passphrase for a token, and the federated handlers accept that
 * token through VerifiedIdentity.
 */
#include "backend/accounts/sign_in.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/accounts/secrets.h"
#include "backend/accounts/sessions.h"
#include "backend/accounts/sign_in_limits.h"
#include "backend/play/coupons.h"
#include "backend/requests/network.h"
#include "backend/storage/settings.h"
#include "base/text.h"

namespace ember::backend {
namespace {

// Counted in bytes, and applied only when an identity is registered. An existing one is judged by
// its hash alone.
constexpr std::size_t kShortestPassphrase = 8;
constexpr Ticks kIdentityTokenLife = 365 * kTicksPerDay;
constexpr int kTokensPerIdentity = 16;

// Not the maintenance refusal, which the game reads as "the server is off".
Refusal WrongCredentials() {
    return {400, protocol::ErrorKind::wrong_credentials, "wrong name or password"};
}

// The id that a player quotes to an operator. It is public, so it need not be random.
std::string GamerId(const std::string& in_date) {
    const std::string hex = Digest(in_date);
    // Uses the first 32 of the digest's 64 digits, in groups of 8, 4, 4, 4 and 12. The same
    // in_date gives the same id each time.
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4),
                       hex.substr(16, 4), hex.substr(20, 12));
}

// A new account or identity. The game's embedded service has one player, who comes from nowhere.
void CountSignUp(Context& context) {
    const std::string& peer = context.request.peer;
    if (peer.empty()) return;
    SignInLimits& limits = context.memory.sign_ins;
    const std::string network = NetworkOf(peer);
    // Both limits are checked before either is counted, so a sign-up that the network limit
    // refuses does not use up the address's share.
    limits.Check(SignInLimits::sign_ups_by_address, peer, context.now);
    limits.Check(SignInLimits::sign_ups_by_network, network, context.now);
    limits.Count(SignInLimits::sign_ups_by_address, peer, context.now, context.memory.undo);
    limits.Count(SignInLimits::sign_ups_by_network, network, context.now, context.memory.undo);
}

// Before a hash, so that a sign-up that would be refused costs none.
void CheckSignUp(const Context& context) {
    const std::string& peer = context.request.peer;
    if (peer.empty()) return;
    // Looks without counting. CountSignUp checks again and counts when the account or identity is
    // really made.
    context.memory.sign_ins.Check(SignInLimits::sign_ups_by_address, peer, context.now);
    context.memory.sign_ins.Check(SignInLimits::sign_ups_by_network, NetworkOf(peer), context.now);
}

// An identity's account was counted when the identity was registered, since it can have only one.
enum class Counted { now, before };

// The new row has neither guest credentials nor an identity yet. The caller must add one of them
// in the same request, or nobody could sign in to the account again.
std::int64_t CreateAccount(Context& context, Counted counted) {
    if (counted == Counted::now) CountSignUp(context);
    const std::string in_date = NewKey(context.db, context.now);
    context.db.Run("INSERT INTO accounts (in_date, gamer_id) VALUES (?, ?)", in_date, GamerId(in_date));
    return context.db.LastInsertId();
}

// A guest's id may be its password too, so only a digest of it is kept.
std::string GuestDigest(const Context& context) {
    const std::string& id = context.arguments.Text("id");
    if (id.empty() || context.arguments.Text("password").empty()) throw WrongCredentials();
    // The prefix keeps this digest apart from a plain Digest of the same text, such as that of a
    // token.
    return Digest("guest:" + id);
}

std::optional<std::int64_t> FindGuest(Database& db, const std::string& digest) {
    return db.Int("SELECT id FROM accounts WHERE guest_digest = ?", digest);
}

// Only failures are counted, under the guest's digest and not the caller's address, so guesses at
// one guest add up wherever they come from. LogInGuest checks this limit before it comes here.
void CheckPassword(Context& context, const std::string& name, bool matches) {
    if (matches) return;
    context.memory.sign_ins.Count(SignInLimits::failed_guests, name, context.now, context.memory.undo);
    throw WrongCredentials();
}

const std::string& Provider(const Context& context) {
    const std::string& provider = context.arguments.Text("federation");
    if (provider != "google" && provider != "apple") throw BadRequest("no such federation");
    return provider;
}

std::string NormalAddress(std::string_view address) {
    const std::size_t at = address.find('@');
    // Taken as unsigned, the bytes of non-ASCII letters are above 127. As signed characters they
    // would be negative and pass for blanks.
    const bool has_blank = std::ranges::any_of(address, [](unsigned char c) { return c <= ' '; });
    // Asks only for an @ with something on both sides: "a@b" passes, "@b" and "a@" do not.
    if (has_blank || at == 0 || at == std::string::npos || at + 1 == address.size()) {
        throw Unacceptable("that is not an e-mail address");
    }
    return AsciiLower(address);
}

// Each hash holds a thread for some 20 ms. No one address or network may take more than its share.
void SpendHashBudget(Context& context, UndoLog& undo) {
    const std::string& peer = context.request.peer;
    if (peer.empty()) return;
    const std::string network = NetworkOf(peer);
    SignInLimits& limits = context.memory.sign_ins;
    // As in CountSignUp, both checks come before both counts. The log is a parameter because
    // PrepareSignInCheck spends the budget outside a batch and passes a log of its own.
    limits.Check(SignInLimits::hashes_by_address, peer, context.now);
    limits.Check(SignInLimits::hashes_by_network, network, context.now);
    limits.Count(SignInLimits::hashes_by_address, peer, context.now, undo);
    limits.Count(SignInLimits::hashes_by_network, network, context.now, undo);
}

std::string IdentityName(const std::string& provider, const std::string& address) {
    return provider + ":" + address;
}

std::string GuessedFrom(const Context& context, const std::string& name) {
    // NormalAddress refuses blanks, so the space clearly divides the name from the peer.
    return name + " " + context.request.peer;
}

std::string GuessedFromNetwork(const Context& context, const std::string& name) {
    return name + " " + NetworkOf(context.request.peer);
}

// Whether the address has signed in to the identity before.
bool CheckGuessing(const Context& context, const std::string& name) {
    const SignInLimits& limits = context.memory.sign_ins;
    const std::string from = GuessedFrom(context, name);
    limits.Check(SignInLimits::guesses_by_address, from, context.now);
    const bool is_known = limits.IsKnown(from);
    // An address that has signed in before skips the network's limit, so a neighbour's wrong
    // guesses cannot lock the owner out. Its own limit still holds.
    if (!is_known)
        limits.Check(SignInLimits::guesses_by_network, GuessedFromNetwork(context, name), context.now);
    return is_known;
}

// The owner's addresses are those that it registered or signed in from.
void RememberAddress(Context& context, const std::string& name) {
    context.memory.sign_ins.Remember(GuessedFrom(context, name), context.memory.undo);
}

// The counterpart of CheckGuessing: it counts a failure under the same keys that were checked
// there. A success makes the address known, which frees it from the network's limit from then on.
void CheckPassphrase(Context& context, const std::string& name, bool matches) {
    if (matches) return RememberAddress(context, name);
    SignInLimits& limits = context.memory.sign_ins;
    const std::string from = GuessedFrom(context, name);
    const bool is_known = limits.IsKnown(from);
    limits.Count(SignInLimits::guesses_by_address, from, context.now, context.memory.undo);
    if (!is_known) {
        limits.Count(SignInLimits::guesses_by_network, GuessedFromNetwork(context, name), context.now,
                     context.memory.undo);
    }
    throw WrongCredentials();
}

// A check prepared for this request, or none when the hash is to be done here.
const SignInCheck* PreparedCheck(const Context& context, const std::string& name) {
    const SignInCheck* check = context.sign_in_check;
    // A refusal met while preparing or hashing was kept in the check, and is thrown here so that
    // the handler answers with it.
    if (check && check->refusal) throw *check->refusal;
    if (check &&
        (check->name != name ||
         check->typed != context.arguments.Text(
                             check->secret == SignInCheck::Secret::passphrase ? "passphrase" : "password"))) {
        throw std::logic_error("a sign-in check came with another request");
    }
    return check;
}

// With a prepared check, the hash has been done already and is not done here.
std::int64_t CheckOrRegisterIdentity(Context& context, const std::string& address) {
    const std::string& provider = Provider(context);
    const std::string& passphrase = context.arguments.Text("passphrase");
    const std::string name = IdentityName(provider, address);
    const SignInCheck* check = PreparedCheck(context, name);
    // Checked again even with a prepared check, since other guesses may have failed since it was
    // made.
    CheckGuessing(context, name);
    // PrepareSignInCheck has already spent the budget for a prepared check; spending it here too
    // would charge one hash twice.
    if (!check) SpendHashBudget(context, context.memory.undo);

    Query known = context.db.Select(
        "SELECT id, passphrase_hash FROM identities WHERE provider = ? AND address = ?", provider, address);
    // No hash means that the address is not registered. The comparison below covers that case too:
    // two empty values agree, and an empty one differs from any hash.
    const std::optional<std::string> hash = known.Next() ? std::optional(known.Text(1)) : std::nullopt;
    // Another device registered the address while the check was being made.
    if (check && check->stored_hash != hash) throw TooFast();
    if (hash) {
        CheckPassphrase(context, name, check ? check->matches : PasswordMatches(*hash, passphrase));
        return known.Int(0);
    }
    // Must come before new_hash is read. For a short passphrase the prepared check has is_new
    // false and no new hash, so without this refusal an identity would be stored with an empty
    // one.
    if (passphrase.size() < kShortestPassphrase) throw Unacceptable("the passphrase is too short");
    CountSignUp(context);
    context.db.Run("INSERT INTO identities (provider, address, passphrase_hash) VALUES (?, ?, ?)", provider,
                   address, check ? check->new_hash : HashPassword(passphrase, SecretKind::chosen));
    RememberAddress(context, name);
    // The id of the identity inserted above, so no other insert may come in between.
    return context.db.LastInsertId();
}

std::int64_t VerifiedIdentity(Context& context) {
    // The token is not used up, so a game can check, link and sign in with the same one until it
    // expires. It counts only for the provider that its identity was registered with.
    const auto identity = context.db.Int(
        "SELECT i.id FROM identity_tokens t JOIN identities i ON i.id = t.identity "
        "WHERE t.digest = ? AND t.expires > ? AND i.provider = ?",
        Digest(context.arguments.Text("token")), context.now, Provider(context));
    if (!identity) throw WrongCredentials();
    return *identity;
}

// Empty for an identity that was registered but has not signed in or been linked yet.
std::optional<std::int64_t> AccountOf(Database& db, std::int64_t identity) {
    return db.Int("SELECT id FROM accounts WHERE identity = ?", identity);
}

// The condition sits in the update itself, so an account that has an identity keeps it: no row
// changes, and the result is false.
bool AttachIdentity(Database& db, std::int64_t account, std::int64_t identity) {
    return db.Run("UPDATE accounts SET identity = ? WHERE id = ? AND identity IS NULL", identity, account) ==
           1;
}

}  // namespace

Reply SignUpGuest(Context& context) {
    const std::string digest = GuestDigest(context);
    const SignInCheck* check = PreparedCheck(context, digest);
    if (const auto existing = FindGuest(context.db, digest)) {
        // A banned player learns of the ban here instead of being told that the account exists.
        RefuseIfBanned(context.db, *existing);
        throw Conflict("this account exists already");
    }
    // Another device made the guest while the check was being made, or the check found it made.
    if (check && !check->is_new) throw TooFast();
    // The account comes first because the credentials are written to its row, and the session
    // needs its id.
    const std::int64_t account = CreateAccount(context, Counted::now);
    context.db.Run(
        "UPDATE accounts SET guest_digest = ?, guest_password_hash = ? WHERE id = ?", digest,
        check ? check->new_hash : HashPassword(context.arguments.Text("password"), SecretKind::generated),
        account);
    return OpenSession(context, account, 201);
}

Reply LogInGuest(Context& context) {
    const std::string digest = GuestDigest(context);
    const SignInCheck* check = PreparedCheck(context, digest);
    // Comes before the lookup and the hash, so a guest with too many failures costs neither. It is
    // repeated after a prepared check because failures may have been added meanwhile.
    context.memory.sign_ins.Check(SignInLimits::failed_guests, digest, context.now);
    const auto account = FindGuest(context.db, digest);
    if (!account) throw WrongCredentials();
    const auto hash = context.db.Text("SELECT guest_password_hash FROM accounts WHERE id = ?", *account);
    // The password was changed, or the guest made anew, while the check was being made.
    if (check && check->stored_hash != hash) throw TooFast();
    // The hash is computed only when no check was prepared. A mismatch throws, so the session
    // below is opened only for the right password.
    CheckPassword(context, digest,
                  check ? check->matches : PasswordMatches(hash.value(), context.arguments.Text("password")));
    return OpenSession(context, *account, 200);
}

Reply IssueIdentityToken(Context& context) {
    const std::string address = NormalAddress(context.arguments.Text("address"));
    const std::int64_t identity = CheckOrRegisterIdentity(context, address);
    const std::string token = NewToken();
    // Only the digest is stored; the token itself leaves in this one answer.
    context.db.Run("INSERT INTO identity_tokens VALUES (?, ?, ?)", Digest(token), identity,
                   context.now + kIdentityTokenLife);
    // Keeps the newest 16 tokens of the identity. Sorted newest first, the offset skips those 16,
    // and a limit of -1, which SQLite reads as no limit, takes the rest. With 17 tokens, the
    // oldest one goes.
    context.db.Run(
        "DELETE FROM identity_tokens WHERE rowid IN (SELECT rowid FROM identity_tokens "
        "WHERE identity = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
        identity, kTokensPerIdentity);
    return Answer({{"token", token}, {"address", address}});
}

// Works on its own fields alone and needs neither the context nor the database. It checks a stored
// hash if there is one, makes a new hash if the secret is new, and otherwise does nothing.
void SignInCheck::Run() {
    if (refusal) return;
    const SecretKind kind = secret == Secret::passphrase ? SecretKind::chosen : SecretKind::generated;
    try {
        if (stored_hash) {
            matches = PasswordMatches(*stored_hash, typed);
        } else if (is_new) {
            new_hash = HashPassword(typed, kind);
        }
    } catch (const std::exception&) {
        // Kept instead of thrown, so that the failure reaches the player through PreparedCheck, as
        // an ordinary refusal.
        refusal = CannotCheckSecret();
    }
}

std::shared_ptr<SignInCheck> PrepareSignInCheck(Context& context) {
    // Gathers what Run needs and changes no row. Operations other than "identity/token" are
    // treated as a guest's, so this must be called for sign-in operations only.
    auto check = std::make_shared<SignInCheck>();
    const std::string& operation = context.request.operation;
    try {
        if (operation == "identity/token") {
            const std::string address = NormalAddress(context.arguments.Text("address"));
            const std::string& provider = Provider(context);
            check->name = IdentityName(provider, address);
            check->typed = context.arguments.Text("passphrase");
            // The guessing limits come before the hash budget, so a guess that they refuse spends
            // none of it.
            check->is_from_known_address = CheckGuessing(context, check->name);
            // This is no batch's, so nothing is taken back.
            UndoLog kept;
            SpendHashBudget(context, kept);
            check->stored_hash =
                context.db.Text("SELECT passphrase_hash FROM identities WHERE provider = ? AND address = ?",
                                provider, address);
            // A new address with a short passphrase gets no hash. It counts as done, and
            // CheckOrRegisterIdentity then refuses it with the reason.
            check->is_new = !check->stored_hash && check->typed.size() >= kShortestPassphrase;
        } else {
            check->secret = SignInCheck::Secret::password;
            check->name = GuestDigest(context);
            check->typed = context.arguments.Text("password");
            if (operation == "guest/login") {
                context.memory.sign_ins.Check(SignInLimits::failed_guests, check->name, context.now);
                check->stored_hash = context.db.Text(
                    "SELECT guest_password_hash FROM accounts WHERE guest_digest = ?", check->name);
                // None to check: the batch refuses it as it would anyway.
                if (!check->stored_hash) throw WrongCredentials();
            } else {
                CheckSignUp(context);
                // One that exists is refused by the batch, which tells why.
                check->is_new = !FindGuest(context.db, check->name);
            }
        }
    } catch (const Refusal& refusal) {
        // Refusals are kept for the handler to throw. Other exceptions are not caught here and go
        // to the caller.
        check->refusal = refusal;
    }
    // A sign-up of a guest that exists, which the game sends before each sign-in, has nothing to hash.
    check->is_done = check->refusal || (!check->stored_hash && !check->is_new);
    return check;
}

Reply LogInFederated(Context& context) {
    const std::int64_t identity = VerifiedIdentity(context);
    if (const auto account = AccountOf(context.db, identity)) {
        // Signing in through the identity ends the guest's way into the same account.
        RetireLinkedGuest(context.db, *account);
        return OpenSession(context, *account, 200);
    }
    // CheckOrRegisterIdentity counted this sign-up when it stored the identity, so counting it now
    // would charge the player twice.
    const std::int64_t account = CreateAccount(context, Counted::before);
    // The result can be ignored: the account was made just above and has no identity that could
    // stand in the way.
    AttachIdentity(context.db, account, identity);
    return OpenSession(context, account, 201);
}

Reply CheckFederatedUser(Context& context) {
    // Creates nothing. An identity with an account gets an answer with an empty object, one
    // without gets the plain Done.
    return AccountOf(context.db, VerifiedIdentity(context)) ? Answer(Json::object()) : Done();
}

Reply LinkFederation(Context& context) {
    const std::int64_t identity = VerifiedIdentity(context);
    const auto owner = AccountOf(context.db, identity);
    // Linking the same identity again succeeds, so a repeated request does no harm. An identity
    // without an account gives an empty owner, which equals no account and goes on to be attached.
    if (owner == context.player.account) return Done();
    if (owner) throw Conflict("this identity belongs to another account");
    if (!AttachIdentity(context.db, context.player.account, identity)) {
        throw Unacceptable("this account has an identity already");
    }
    return Done();
}

void RetireLinkedGuest(Database& db, std::int64_t account) {
    // Both must be present. An account without an identity has only its guest credentials, and
    // clearing them would shut its player out.
    if (!db.Int("SELECT 1 FROM accounts WHERE id = ? AND identity IS NOT NULL AND guest_digest IS NOT NULL",
                account)) {
        return;
    }
    // The guest may sign up again, as a new account.
    KeepCouponClaims(db, account);
    // With the digest gone, FindGuest no longer finds this account, so the same guest id is free
    // for a new one.
    db.Run("UPDATE accounts SET guest_digest = NULL, guest_password_hash = NULL WHERE id = ?", account);
}

}  // namespace ember::backend
