/*
 * Maps the name of each operation to the function that runs it, the access it asks for and the
 * largest body it may carry. The service finds an entry by name, checks the token where the access
 * needs one, takes the body within its limit and then runs the function. The few functions defined
 * here need only the options, the clock or one setting.
 */
#include "backend/requests/operations.h"

#include "backend/accounts/account.h"
#include "backend/accounts/sessions.h"
#include "backend/accounts/sign_in.h"
#include "backend/content/downloads.h"
#include "backend/play/chat.h"
#include "backend/play/coupons.h"
#include "backend/play/grants.h"
#include "backend/play/mail.h"
#include "backend/play/player_rows.h"
#include "backend/play/rankings.h"
#include "backend/play/receipts.h"
#include "backend/storage/settings.h"
#include "base/service_protocol.h"

namespace ember::backend {
namespace {

Reply Start(Context& context) {
    // An option left empty accepts every client, and its argument is then not even read.
    const auto differs = [&](const std::string& expected, const char* member) {
        return !expected.empty() && context.arguments.Text(member) != expected;
    };
    if (differs(context.options.client_app_id, "clientAppId") ||
        differs(context.options.signature_key, "signatureKey")) {
        throw BadRequest("this server is for another client");
    }
    return Done();
}

// The 0 can be constant: during maintenance an `Access::anyone` operation is answered with the
// maintenance error before its function is called.
Reply GetStatus(Context&) {
    return Answer({{"serverStatus", 0}});
}

Reply GetTime(Context& context) {
    return Answer({{"utcTime", FormatIsoTime(context.now)}});
}

Reply GetLatestVersion(Context& context) {
    // With no latest version set, the client gets its own version back and so sees no newer one.
    const std::string latest = TextSetting(context.db, setting::kLatestVersion);
    return Answer({{"version", latest.empty() ? context.arguments.Text("version") : latest}});
}

// A row of columns, each with its type around it; a save of several rows up to the whole account; a push
// token, a receipt and the grants that a game already knows.
constexpr std::size_t kRowBody = 2 * kMaxRowBytes;
constexpr std::size_t kSaveBody = kMaxWriteBytes;
constexpr std::size_t kPushTokenBody = 8 << 10;
constexpr std::size_t kReceiptBody = 20 << 10;
constexpr std::size_t kKnownGrantsBody = 64 << 10;
// Stops the build if a save could be allowed more than the protocol lets a request hold.
static_assert(kSaveBody <= protocol::kMaxRequestBytes);

// An entry without a fourth member takes `kSmallBody`. Write and save entries run through
// `RunWrite`, while the others are called directly. The service also compares some of these names
// as literals, such as "session/refresh", "account/nickname" and its list of plain reads, so a
// rename must be made there too. "session/refresh" is `Access::always` because its request carries
// the refresh token where others carry a session's token.
constexpr Operation kOperations[] = {
    {"start", Access::always, Start},
    {"time", Access::always, GetTime},
    {"version", Access::always, GetLatestVersion},
    {"status", Access::anyone, GetStatus},
    {"chart", Access::always, GetChart},
    {"cards", Access::always, ListCards},
    {"draw", Access::read, Draw},

    {"guest/sign-up", Access::anyone, SignUpGuest},
    {"guest/login", Access::anyone, LogInGuest},
    {"identity/token", Access::always, IssueIdentityToken},
    {"federation/login", Access::anyone, LogInFederated},
    {"federation/check", Access::anyone, CheckFederatedUser},
    {"federation/link", Access::write, LinkFederation},
    {"session/check", Access::read, CheckSession},
    {"session/refresh", Access::always, RefreshSession},
    {"session/logout", Access::read, LogOut},

    {"account/get", Access::read, GetAccount},
    {"account/check-nickname", Access::read, CheckNickname},
    {"account/nickname", Access::save, SetNickname, kSaveBody},
    {"account/country", Access::write, SetCountry},
    {"account/push-token", Access::write, SetPushToken, kPushTokenBody},
    {"account/withdraw", Access::read, Withdraw},

    {"rows/get", Access::read, GetOwnRow},
    {"rows/insert", Access::write, InsertOwnRow, kRowBody},
    {"rows/write", Access::save, WriteOwnRows, kSaveBody},

    {"ranking/score", Access::write, WriteScore, kRowBody},
    {"ranking/own", Access::read, GetOwnRank},
    {"ranking/top", Access::read, GetTopRanks},

    {"mail/list", Access::read, ListMail},
    {"mail/receive", Access::write, ReceiveMail},
    {"mail/receive-all", Access::write, ReceiveAllMail},
    {"coupon/use", Access::write, UseCoupon},
    {"grants/open", Access::read, ListOpenGrants, kKnownGrantsBody},
    {"receipt/validate", Access::read, ValidateReceipt, kReceiptBody},

    {"chat/channels", Access::read, ListChannels},
    {"chat/join", Access::read, JoinChannel},
    {"chat/leave", Access::read, LeaveChannel},
    {"chat/poll", Access::read, PollChannel},
    {"chat/recent", Access::read, GetRecentChat},
    {"chat/blocks", Access::read, ListBlocks},
    {"chat/send", Access::write, SendChat},
    {"chat/block", Access::write, BlockPlayer},
    {"chat/unblock", Access::write, UnblockPlayer},
    {"chat/report", Access::write, ReportPlayer},
};

}  // namespace

// The match is exact, and the pointer leads into a constant table, so it stays good for as long as
// the program runs.
const Operation* FindOperation(std::string_view name) {
    for (const Operation& operation : kOperations) {
        if (operation.name == name) return &operation;
    }
    return nullptr;
}

// For example, "receipt/validate" gives 20480 bytes and "rows/get", which names no limit, 4096.
std::size_t BodyLimit(std::string_view name) {
    const Operation* operation = FindOperation(name);
    return operation ? operation->max_body : kSmallBody;
}

}  // namespace ember::backend
