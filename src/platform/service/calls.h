#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "platform/service/typed_column.h"

namespace ember::platform {

// One request to the game service, with its values already copied. The functions in `calls` make
// them, and ServiceClient sends any of them in the blocking, queued or asynchronous form.
struct Call {
    enum class Kind {
        independent,  // Needs no place in the order of sending.
        read,         // Sees every write sent before it.
        write,
        grant,  // A write that hands out goods.
        open_grants,
        version,
        sign_in,
        refresh,
        sign_out,
    };

    std::string operation;
    std::string body = "{}";
    Kind kind = Kind::read;
    // How long the service may hold it open before it answers; each wait for the answer is that much longer.
    std::chrono::seconds held{};
};

enum class FederationType { Google, Apple };
enum class StoreKind { Google, Apple };

// Changes to the player's row of one table. Columns merge; a list or map replaces its column.
struct RowUpdate {
    std::string table;
    std::string inDate;
    std::string owner_inDate;
    TableParam param;
};

// What a transaction pays out, or pays for. It is marked as paid if and only if the rows are written, and
// naming it again in a later transaction is harmless.
struct Redemptions {
    std::vector<std::string> receipts;  // Validated by this player.
    std::vector<std::string> grants;    // Grant::id.
    // The account's new nickname. A name that another player holds refuses the whole transaction, 409
    // nickname_taken, and a malformed one 400.
    std::string nickname;
};

namespace calls {

// Status. None needs a signed-in player.
Call ServerStatus();   // "serverStatus"; 401 during maintenance.
Call ServerTime();     // "utcTime", as 2030-01-01T09:00:00.000Z.
Call LatestVersion();  // "version"; the client's own until an operator sets one.

// Signing in. Each answers 401 during maintenance, 403 when banned, 400 to wrong
// credentials and 429 after too many of those; a success has "serverStatus".
Call GuestSignUp(std::string_view id, std::string_view password, std::string_view note);  // 409
Call GuestLogin(std::string_view id, std::string_view password, std::string_view note);
Call AuthorizeFederation(std::string_view token, FederationType type, std::string_view provider);

// The sandbox identity provider. The first use of an address sets its passphrase (8 bytes or
// more, else 422). Answers "token", good for a year, and "address"; 400 and 429 as above.
Call SandboxIdentity(FederationType type, std::string_view address, std::string_view passphrase);

// The account.
Call ChangeCustomToFederation(std::string_view token, FederationType type);  // 409
Call CheckFederatedUser(std::string_view token, FederationType type);        // 200 known, 204 not.
Call CheckAccessToken();
Call RefreshToken();
Call Logout();
Call Withdraw(std::string_view reason);
// "row": "nickname", "inDate", "gamerId", "countryCode" and "federationId", absent when unset.
Call GetUserInfo();
Call CheckNickname(std::string_view nickname);  // 409 when another player has it.
Call SetNickname(std::string_view nickname);    // Creates or changes it for nothing; 409.
Call UpdateCountry(int country_number);         // See country.h.
Call PutPushToken(std::string_view token);
Call DeletePushToken();

// Player tables.
Call GetMyData(std::string_view table);  // "rows": none or one.
// Answers "inDate". A row that exists already is left as it is.
Call Insert(std::string_view table, const TableParam& param = {});
Call Update(const RowUpdate& update);
Call Transaction(const std::vector<RowUpdate>& updates, const Redemptions& redemptions = {});

// Data tables and probability cards.
Call GetChartContents(std::string_view id);      // "rows"
Call GetProbabilityCards();                      // "rows": "probabilityName", "selectedProbabilityFileId".
Call Draw(std::string_view file_id, int count);  // "elements": "link_kind_value", "count".

// Rankings, by the ids in base/service_protocol.h. `param` holds the score column and "extra".
Call UpdateScore(std::string_view ranking, std::string_view table, std::string_view inDate,
                 const TableParam& param);              // 428 during a reset.
Call GetMyRank(std::string_view ranking);               // "rows": none or one.
Call GetRankList(std::string_view ranking, int limit);  // "rows": rank, score, nickname, extra.

// Mail and coupons. What they hand out is read with ReadGrants (grant.h).
Call GetPostList(int limit);  // "fromAdmin"
Call ReceivePost(std::string_view inDate);
Call ReceiveAllPosts();
Call UseCoupon(std::string_view code);
// The grants that no transaction has redeemed and that this client has not been handed: those
// whose answer was lost, or whose game ended before it saved.
Call GetOpenGrants();

// Read the answer with ReadReceiptVerdict (receipt.h).
Call ValidateReceipt(StoreKind store, std::string_view receipt, std::string_view description);

// Chat. The connection itself is ChatClient's.
Call GetChannelList(std::string_view group);                     // "rows"
Call GetRecentChat(std::string_view channel_inDate, int limit);  // "rows", oldest first.
Call ReportUser(std::string_view nickname, std::string_view text, std::string_view reason);

// What ServiceClient::Initialize and ChatClient send.
Call Start(std::string_view client_app_id, std::string_view signature_key);
Call JoinChannel(std::string_view channel);
Call LeaveChannel();
// With a wait, a server may hold it open until there is news, as long as that at most.
Call PollChannel(std::string_view channel, std::int64_t after, std::chrono::seconds wait = {});
Call SendChat(std::string_view channel, std::string_view text);
Call GetBlockList();
Call BlockUser(std::string_view nickname);
Call UnblockUser(std::string_view nickname);

}  // namespace calls
}  // namespace ember::platform
