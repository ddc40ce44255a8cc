#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/signal.h"
#include "engine/routine/future.h"
#include "engine/routine/routine.h"
#include "game/core/assistant.h"
#include "game/server/connector.h"
#include "game/server/row.h"
#include "game/server/row_update.h"
#include "game/server/stored_row.h"
#include "game/server/unconfirmed_writes.h"
#include "platform/service/calls.h"
#include "platform/service/server_response.h"

namespace ember {

using platform::ServerResponse;

// The one gateway to the game service: it starts and polls the client, signs the player in, reads and writes
// the player's rows, and decides what the player sees when a call fails. Features save through save.h.
class BackEndAssistant : public IAssistant<BackEndAssistant>, public ISystemService {
public:
    static constexpr std::chrono::seconds kAnswerLimit{100};

    // What the player is shown when a call that is repeated has failed a few times.
    enum class LastResort { offer_retry, exit_dialog };

    Routine SetupAsync() override;

    // Sends any call. An answer always comes: a time-out after kAnswerLimit at the latest. Only a call that
    // hands out goods waits for the client's own time-out, because its late answer must not be dropped.
    Future<ServerResponse> Request(platform::Call call);
    // For a call whose failure its caller explains. An expired token is renewed, so that the next try can
    // work.
    Task<ServerResponse> RequestQuietly(platform::Call call);
    // Repeats a call that the game cannot go on without.
    Task<ServerResponse> RequestUntilAnswered(platform::Call call,
                                              LastResort last_resort = LastResort::offer_retry);

    // Both end within a bounded time once the player has answered the identity provider, and give
    // `connector->connected`. A failure has been shown by then; unless `connector->quit_reason` is set, offer
    // the buttons again. While one attempt runs, another gives false at once. Run them on this service.
    Task<bool> Login(LoginType type);
    // Links the signed-in guest. A failed link leaves the guest signed in.
    Task<bool> CustomToFederation(LoginType type);
    bool signing_in() const { return signing_in_; }

    // Makes sure that the access token is alive.
    Task<bool> RefreshToken();
    // Renews the access token although it is still alive.
    Task<bool> RenewToken();
    void CheckUserAuthenticate(const std::string& token, platform::FederationType type);

    // The player's row, created with `first_row` when there is none. It holds every change saved before the
    // call, and its table can be written from then on, and only its reader may put it over the live player
    // unqueued. Retries until it succeeds, offering to quit.
    Task<StoredRow> GetMyData(PlayerTable table, TableParam first_row = {});
    // See save.h. Nothing is sent, and the result is false, when one of the tables has never been read.
    Future<bool> Transaction(std::vector<RowUpdate> updates, const platform::Redemptions& paid = {});
    bool HasUnconfirmedChanges() const { return !unconfirmed_.empty(); }
    // What became of the last nickname that a transaction paid for: none once it is stored, or the refusal
    // (nickname_taken, bad_request) with which the service turned it away, and the rest of its transaction
    // with it. Meanwhile every write carries it.
    Future<protocol::ErrorKind> Renamed() const { return renamed_; }

    // Exactly `count` elements of a probability card, or none.
    Task<std::optional<std::vector<Row>>> GetProbability(std::string card_name, int count);

    // True when the score was stored. Sets `reset_ranking_time`.
    Task<bool> UpdateMyRanking(std::string uuid, std::string column, double score);
    // None when the player has no entry or the read failed.
    Task<std::optional<Row>> GetMyRanking(std::string uuid);
    // The same, but none only when the call failed: an empty list while the player has no score there.
    Task<std::optional<std::vector<Row>>> GetMyRankingEntry(std::string uuid);
    // The top hundred; none when the read failed.
    Task<std::optional<std::vector<Row>>> GetRanking(std::string uuid);

    // Registers or deletes the push token, as the player's option says.
    Routine RegisterNotification();
    // Starts polling for mail from the operators.
    void ReceiveAdminMail();

    // Raise it with a failed answer to have the usual reaction: see HandleError.
    Signal<const ServerResponse&> error;
    // The service is closed for maintenance, as a sign-in or any call found: play has stopped, and the game
    // says so.
    Signal<> closed;
    // True once a page that only quits is up (and before SetupAsync): whatever waits on the service may stop.
    bool stopped() const { return !error_handler_.active(); }

    bool initialized = false;
    // None until the first sign-in.
    std::shared_ptr<Connector> connector;
    std::map<PlayerTable, InDate> indates;
    // The service said at the last score update that the rankings are being reset.
    bool reset_ranking_time = false;

private:
    struct Outstanding {
        std::chrono::milliseconds deadline;
        Future<ServerResponse> answer;
    };

    // The failed tries of something that the game cannot go on without.
    struct Attempts {
        explicit Attempts(LastResort last_resort);

        LastResort last_resort;
        std::chrono::milliseconds began;
        int failures = 0;
    };

    void OnUpdate() override;
    Routine Initialize();
    void TimeOutRequests();
    Routine CheckInternetReachability();
    void HandleError(const ServerResponse& response);
    // Ends play and the handling of errors, before a page that only quits. False when that has been done.
    bool StopPlay();
    Routine BeforeRetry(Attempts& attempts, ServerResponse failure);

    Task<bool> Connect(std::shared_ptr<Connector> candidate);
    Task<bool> CheckOrRenewToken(bool check_first);
    Routine RecoverToken();

    // The columns of an update, which no longer wait in the player's pending set.
    static TableParam TakeColumns(RowUpdate update);
    Future<bool> SendUnconfirmed(bool is_retry);
    void OnWriteAnswered(std::int64_t number, const ServerResponse& response, bool is_retry, bool renames);
    Routine RetryFailedWrites();

    Routine RoutineReceiveAdminMail();

    Subscription error_handler_;
    RoutineHandle mail_poll_;
    std::vector<Outstanding> outstanding_;
    bool signing_in_ = false;
    bool refreshing_ = false;
    bool token_alive_ = false;
    UnconfirmedWrites unconfirmed_;
    Future<protocol::ErrorKind> renamed_ = Future<protocol::ErrorKind>::Ready(protocol::ErrorKind::none);
    int writes_on_their_way_ = 0;
    int writes_refused_in_a_row_ = 0;
};

}  // namespace ember
