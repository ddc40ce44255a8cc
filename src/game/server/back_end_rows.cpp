/*
 * Reads the player's table rows from the service and sends changes back until they are confirmed.
 * A table has to be read by GetMyData before Transaction accepts it, because the read stores the
 * row's keys in `indates` and a write needs them. Transaction moves the changes into
 * `unconfirmed_`, SendUnconfirmed sends the next write from there, and OnWriteAnswered uses the
 * write's number to confirm it. What stays unconfirmed is sent again by RetryFailedWrites, or by
 * GetMyData before it reads.
 */
#include <algorithm>

#include "base/log.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/server/failure.h"
#include "game/ui/message/messages.h"

namespace ember {
namespace {

namespace calls = platform::calls;

constexpr double kResendSeconds = 10;
// Counts failures of kind `other` only. The first two leave the counter at 1 and 2 and play goes
// on; the third makes it 3 and calls StopPlay. A network failure neither adds to the count nor
// clears it; a success sets it back to 0.
constexpr int kMaxRefusedWrites = 3;

platform::TableParam ToService(const TableParam& param) {
    return {param.begin(), param.end()};
}

}  // namespace

// Without columns, takes the whole queue and leaves it empty. With columns, drops the queued
// values of the same names, so that an older one cannot follow later: with a and b queued, an
// update {b: 5} returns {b: 5} and leaves a queued.
TableParam BackEndAssistant::TakeColumns(RowUpdate update) {
    TableParam& pending = CurrentUser::main().Record(update.table).queue();
    if (!update.param) return std::exchange(pending, {});
    for (const auto& column : *update.param) pending.Remove(column.first);
    return std::move(*update.param);
}

Task<StoredRow> BackEndAssistant::GetMyData(PlayerTable table, TableParam first_row) {
    const std::string name = NameOf(table);
    Attempts attempts(LastResort::exit_dialog);
    bool just_inserted = false;
    while (true) {
        // The reader will put the row over the live state, so the row must not be the older of the two.
        if (unconfirmed_.Holds(table)) SendUnconfirmed(true);
        // Taken before the read and compared after it. If the number has changed meanwhile, the
        // row may be older than the live state, so it is read again without counting as a failed
        // attempt.
        const int revision = unconfirmed_.Revision(table);

        ServerResponse response = co_await Request(calls::GetMyData(name));
        if (response.IsSuccess() && unconfirmed_.Revision(table) != revision) continue;
        const std::vector<platform::Row> rows = response.Rows();
        if (response.IsSuccess() && !rows.empty() && !unconfirmed_.Holds(table)) {
            StoredRow row(rows.front());
            if (row.Read("inDate", [&](const TypedColumn&) { indates[table] = row.Keys(); })) co_return row;
        }
        // A player without a row gets `first_row`, which is then read back, since the keys come
        // only with a read. `just_inserted` keeps an empty read straight after the insert from
        // inserting a second time; that case goes through BeforeRetry first.
        if (response.IsSuccess() && rows.empty() && !just_inserted) {
            response = co_await Request(calls::Insert(name, ToService(first_row)));
            just_inserted = response.IsSuccess();
            if (just_inserted) continue;
        }
        just_inserted = false;
        co_await BeforeRetry(attempts, response);
    }
}

Future<bool> BackEndAssistant::Transaction(std::vector<RowUpdate> updates,
                                           const platform::Redemptions& paid) {
    // All tables are checked before any queue is touched, so a refused call leaves every change
    // where it was.
    for (const RowUpdate& update : updates) {
        if (indates.contains(update.table)) continue;
        LogWarning("Nothing was saved: {} has not been read", NameOf(update.table));
        return Future<bool>::Ready(false);
    }
    for (RowUpdate& update : updates) {
        const PlayerTable table = update.table;
        unconfirmed_.Add(table, TakeColumns(std::move(update)));
    }
    unconfirmed_.Add(paid);
    if (!paid.nickname.empty()) renamed_ = {};
    // This looks at everything unconfirmed, so a call that adds nothing still sends what earlier
    // calls left behind.
    return unconfirmed_.empty() ? Future<bool>::Ready(true) : SendUnconfirmed(false);
}

Future<bool> BackEndAssistant::SendUnconfirmed(bool is_retry) {
    const UnconfirmedWrites::Write write = unconfirmed_.NextWrite();
    std::vector<platform::RowUpdate> rows;
    for (const auto& [table, param] : write.tables) {
        // Throws for a table that was never read; the check in Transaction keeps such tables out.
        const InDate& keys = indates.at(table);
        rows.push_back({NameOf(table), keys.inDate, keys.owner_inDate, ToService(param)});
    }

    const Future<bool> confirmed;
    ++writes_on_their_way_;
    Request(calls::Transaction(rows, write.redemptions))
        .Then([self = Ref(this), number = write.number, is_retry,
               renames = !write.redemptions.nickname.empty(), confirmed](const ServerResponse& response) {
            // The books are brought up to date before `confirmed` is set, so whoever waits on it
            // finds the new state. It is set even if the assistant is gone, or the waiter would
            // hang.
            if (self) self->OnWriteAnswered(number, response, is_retry, renames);
            confirmed.Set(response.IsSuccess());
        });
    return confirmed;
}

void BackEndAssistant::OnWriteAnswered(std::int64_t number, const ServerResponse& response, bool is_retry,
                                       bool renames) {
    // Comes before every return, because RetryFailedWrites sends nothing until this count is back
    // to 0.
    --writes_on_their_way_;
    if (response.IsSuccess()) {
        // Read before Confirm, which may settle the name; `renamed_` is set only when this answer
        // did so.
        const bool renaming = unconfirmed_.renaming();
        unconfirmed_.Confirm(number);
        writes_refused_in_a_row_ = 0;
        if (renaming && !unconfirmed_.renaming()) renamed_.Set(protocol::ErrorKind::none);
        return;
    }
    // The service stored none of it for the nickname's sake; the rest goes again without the name, and the
    // feature that asked for it tells the player.
    const protocol::ErrorKind kind = response.kind();
    if (renames &&
        (kind == protocol::ErrorKind::nickname_taken || kind == protocol::ErrorKind::bad_request)) {
        if (unconfirmed_.RefuseNickname(number)) renamed_.Set(kind);
        return;
    }

    const Failure failure = FailureOf(response);
    // The player has been told of the network once; the retries stay quiet.
    if (!is_retry || failure != Failure::network) error.Raise(response);

    // Every later write would carry what is being refused, so nothing would ever be saved again.
    if (failure != Failure::other || ++writes_refused_in_a_row_ < kMaxRefusedWrites || !StopPlay()) return;
    if (response.kind() == protocol::ErrorKind::forbidden) {
        ShowMessage(BanUserQuitMessage());
    } else {
        ShowMessage(QuitMessage(response.error_code(), response.message()));
    }
}

Routine BackEndAssistant::RetryFailedWrites() {
    while (true) {
        // Waiting for writes on their way keeps the same changes from being sent twice at once.
        co_await WaitWithDelay([this] { return HasUnconfirmedChanges() && writes_on_their_way_ == 0; },
                               kResendSeconds);
        SendUnconfirmed(true);
    }
}

}  // namespace ember
