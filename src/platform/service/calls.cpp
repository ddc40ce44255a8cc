/*
 * Builds the requests to the game service: each function pairs an operation name with a JSON body
 * and with the kind that tells the sender how the call is ordered. Nothing is sent here. Most
 * functions only name their fields; Transaction and PollChannel choose what goes into the body,
 * and Update and DeletePushToken are special cases of other calls. The JSON keys are the wire
 * format, so they cannot be renamed on this side alone.
 */
#include "platform/service/calls.h"

#include "platform/service/country.h"
#include "platform/service/wire.h"

namespace ember::platform::calls {
namespace {

using enum Call::Kind;
using wire::Json;

// The body is printed to text at once, so the string views passed to these functions need to live
// only until the call returns.
Call Make(Call::Kind kind, const char* operation, const Json& body = Json::object()) {
    return {operation, wire::Print(body), kind};
}

const char* Name(FederationType type) {
    return type == FederationType::Google ? "google" : "apple";
}

}  // namespace

Call Start(std::string_view client_app_id, std::string_view signature_key) {
    return Make(independent, "start", {{"clientAppId", client_app_id}, {"signatureKey", signature_key}});
}

Call ServerStatus() {
    return Make(read, "status");
}

Call ServerTime() {
    return Make(independent, "time");
}

Call LatestVersion() {
    return Make(version, "version");
}

Call GuestSignUp(std::string_view id, std::string_view password, std::string_view note) {
    return Make(sign_in, "guest/sign-up", {{"id", id}, {"password", password}, {"note", note}});
}

Call GuestLogin(std::string_view id, std::string_view password, std::string_view note) {
    return Make(sign_in, "guest/login", {{"id", id}, {"password", password}, {"note", note}});
}

Call AuthorizeFederation(std::string_view token, FederationType type, std::string_view provider) {
    // The provider travels under the key "note", the same one that the guest calls use for their
    // note.
    return Make(sign_in, "federation/login",
                {{"token", token}, {"federation", Name(type)}, {"note", provider}});
}

Call SandboxIdentity(FederationType type, std::string_view address, std::string_view passphrase) {
    // Independent and not sign_in, because it only obtains a token. Signing in with that token is
    // a separate call, AuthorizeFederation.
    return Make(independent, "identity/token",
                {{"federation", Name(type)}, {"address", address}, {"passphrase", passphrase}});
}

Call ChangeCustomToFederation(std::string_view token, FederationType type) {
    return Make(write, "federation/link", {{"token", token}, {"federation", Name(type)}});
}

Call CheckFederatedUser(std::string_view token, FederationType type) {
    return Make(read, "federation/check", {{"token", token}, {"federation", Name(type)}});
}

Call CheckAccessToken() {
    return Make(independent, "session/check");
}

Call RefreshToken() {
    return Make(refresh, "session/refresh");
}

Call Logout() {
    return Make(sign_out, "session/logout");
}

Call Withdraw(std::string_view reason) {
    // Shares its kind with Logout, so the sender treats a withdrawn account as a sign-out too.
    return Make(sign_out, "account/withdraw", {{"note", reason}});
}

Call GetUserInfo() {
    return Make(read, "account/get");
}

Call CheckNickname(std::string_view nickname) {
    return Make(read, "account/check-nickname", {{"nickname", nickname}});
}

Call SetNickname(std::string_view nickname) {
    return Make(write, "account/nickname", {{"nickname", nickname}});
}

Call UpdateCountry(int country_number) {
    return Make(write, "account/country", {{"countryCode", std::string(CountryCode(country_number))}});
}

Call PutPushToken(std::string_view token) {
    return Make(write, "account/push-token", {{"token", token}});
}

Call DeletePushToken() {
    // Deleting is storing an empty token, under the same operation and kind.
    return PutPushToken("");
}

Call GetMyData(std::string_view table) {
    return Make(read, "rows/get", {{"table", table}});
}

Call Insert(std::string_view table, const TableParam& param) {
    return Make(write, "rows/insert", {{"table", table}, {"columns", wire::ToJson(param)}});
}

Call Update(const RowUpdate& update) {
    // A single row goes out as a transaction of one, with empty receipts and grants, so both share
    // one body format.
    return Transaction({update});
}

Call Transaction(const std::vector<RowUpdate>& updates, const Redemptions& redemptions) {
    Json list = Json::array();
    for (const RowUpdate& update : updates) {
        list.push_back({{"table", update.table},
                        {"inDate", update.inDate},
                        {"owner_inDate", update.owner_inDate},
                        {"columns", wire::ToJson(update.param)}});
    }
    // Receipts and grants are present even when empty, while the nickname is added only when there
    // is one.
    Json body = {
        {"updates", std::move(list)}, {"receipts", redemptions.receipts}, {"grants", redemptions.grants}};
    // The nickname picks the operation. Without one the body goes to "rows/write"; with "Fox" the
    // same body gains "nickname": "Fox" and goes to "account/nickname".
    if (redemptions.nickname.empty()) return Make(write, "rows/write", std::move(body));
    // The same save, and the name that it pays for.
    body["nickname"] = redemptions.nickname;
    // SetNickname uses this operation with the name alone. Here the rows travel in the same
    // request, so a refused name also refuses the save that pays for it.
    return Make(write, "account/nickname", std::move(body));
}

Call GetChartContents(std::string_view id) {
    return Make(read, "chart", {{"id", id}});
}

Call GetProbabilityCards() {
    return Make(read, "cards");
}

Call Draw(std::string_view file_id, int count) {
    // Sent as a read, unlike the mail and coupon calls below, which are grants.
    return Make(read, "draw", {{"id", file_id}, {"count", count}});
}

Call UpdateScore(std::string_view ranking, std::string_view table, std::string_view inDate,
                 const TableParam& param) {
    return Make(
        write, "ranking/score",
        {{"ranking", ranking}, {"table", table}, {"inDate", inDate}, {"columns", wire::ToJson(param)}});
}

Call GetMyRank(std::string_view ranking) {
    return Make(read, "ranking/own", {{"ranking", ranking}});
}

Call GetRankList(std::string_view ranking, int limit) {
    return Make(read, "ranking/top", {{"ranking", ranking}, {"limit", limit}});
}

Call GetPostList(int limit) {
    return Make(read, "mail/list", {{"limit", limit}});
}

Call ReceivePost(std::string_view inDate) {
    // The kind marks a write that hands out goods. A plain write would hide from the sender that a
    // lost answer may leave a grant open, which GetOpenGrants can fetch.
    return Make(grant, "mail/receive", {{"inDate", inDate}});
}

Call ReceiveAllPosts() {
    return Make(grant, "mail/receive-all");
}

Call UseCoupon(std::string_view code) {
    return Make(grant, "coupon/use", {{"code", code}});
}

Call GetOpenGrants() {
    return Make(open_grants, "grants/open");
}

Call ValidateReceipt(StoreKind store, std::string_view receipt, std::string_view description) {
    // A read, because validating does not mark the receipt as paid; that happens when a
    // Transaction names it.
    return Make(read, "receipt/validate",
                {{"store", store == StoreKind::Google ? "google" : "apple"},
                 {"receipt", receipt},
                 {"note", description}});
}

Call GetChannelList(std::string_view group) {
    return Make(read, "chat/channels", {{"group", group}});
}

Call GetRecentChat(std::string_view channel_inDate, int limit) {
    return Make(read, "chat/recent", {{"channel", channel_inDate}, {"limit", limit}});
}

Call ReportUser(std::string_view nickname, std::string_view text, std::string_view reason) {
    return Make(write, "chat/report", {{"nickname", nickname}, {"message", text}, {"reason", reason}});
}

Call JoinChannel(std::string_view channel) {
    return Make(read, "chat/join", {{"channel", channel}});
}

Call LeaveChannel() {
    // As a read it keeps its place behind the writes sent before it, such as a last chat message.
    return Make(read, "chat/leave");
}

Call PollChannel(std::string_view channel, std::int64_t after, std::chrono::seconds wait) {
    Json body{{"channel", channel}, {"after", after}};
    // A poll without a wait leaves the key out altogether. With 20 seconds the body gets "wait":
    // 20.
    if (wait.count() > 0) body["wait"] = wait.count();
    // Independent, so that a poll which the service holds open takes no place in the order of the
    // other calls.
    Call call = Make(independent, "chat/poll", body);
    // Must match the wait in the body: the client extends its own wait for the answer by this
    // much, and would otherwise give up on a poll that is still being held.
    call.held = wait;
    return call;
}

Call SendChat(std::string_view channel, std::string_view text) {
    return Make(write, "chat/send", {{"channel", channel}, {"message", text}});
}

Call GetBlockList() {
    return Make(independent, "chat/blocks");
}

Call BlockUser(std::string_view nickname) {
    return Make(write, "chat/block", {{"nickname", nickname}});
}

Call UnblockUser(std::string_view nickname) {
    return Make(write, "chat/unblock", {{"nickname", nickname}});
}

}  // namespace ember::platform::calls
