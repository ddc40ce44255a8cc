#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "backend/accounts/sign_in_check.h"
#include "backend/accounts/sign_in_limits.h"
#include "backend/accounts/token_owners.h"
#include "backend/service_options.h"
#include "backend/storage/database.h"
#include "backend/storage/folder_lock.h"
#include "base/service_protocol.h"

namespace ember::backend {

struct Memory;
struct Context;
struct Player;
class TopLists;
struct Operation;
class EarlyBody;

// What a body counts for where memory is rationed. Every connection can afford a small one.
constexpr std::size_t LargeBytes(std::size_t body_size) {
    constexpr std::size_t kSmallBodyBytes = 16 << 10;
    return body_size > kSmallBodyBytes ? body_size : 0;
}

// The game service: it turns requests into replies, over one database in one folder. It knows no
// transport and starts no thread. Its calls are of two kinds: those that read beside the writer (HandleRead,
// HandleReads and HandleHeldPolls), each on one of a few database connections that only read, and all the
// others, on the writer's. The others are used by one thread at a time; the reads may be called from several
// threads at once, a few at a time and the rest waiting for a connection, also while the others run. They
// share nothing that changes but TurnOf's record, which is safe from any thread, as are ParseEarly and
// IsLogLong, the top lists, which the writer replaces whole, and the count of changed sessions, which the
// writer raises. Checkpoint has a database connection of its own.
class Service {
public:
    // Throws, with a message for the user, when the folder is in use or its database is unfit.
    explicit Service(ServiceOptions options);
    ~Service();

    // Publishes the tables, cards and coupons of a content folder.
    void Publish(const std::filesystem::path& content);

    // Never throws. What the request wrote is on the disk when it returns.
    protocol::Reply Handle(const protocol::Request& request);
    // The same for each request in turn, at the cost of a single flush to the disk. The large replies
    // share `room` bytes, and each request's is no larger than its `rooms`, when that is not empty; a
    // request whose reply would not fit is refused for now, having changed nothing. `checks` is empty or
    // holds, for each request, what Prepare gave for it, run, and `bodies` what ParseEarly gave for it.
    // `costs` is empty or gets, for each request, its share of the processor time that they took, shared by
    // how long each ran.
    using Checks = std::span<const std::shared_ptr<SignInCheck>>;
    using Costs = std::span<std::chrono::nanoseconds>;
    using Bodies = std::span<const std::shared_ptr<const EarlyBody>>;
    using Rooms = std::span<const std::size_t>;
    std::vector<protocol::Reply> HandleAll(std::span<const protocol::Request> requests,
                                           std::size_t room = SIZE_MAX, Checks checks = {}, Costs costs = {},
                                           Bodies bodies = {}, Rooms rooms = {});

    // Parses the body of a request whose token has been seen to be good, on the thread that read it, so
    // that the one that writes does not have to. Null for the others: their token is checked first, so that
    // a made-up one costs no more than a look-up. From any thread.
    std::shared_ptr<const EarlyBody> ParseEarly(const protocol::Request& request) const;

    // A checkpoint folds the write-ahead log into the database, and takes as long as many commits. A server
    // runs them on a thread of its own, so that no batch waits for one: the writer then leaves them, and
    // IsLogLong tells when to run one. Checkpoint folds in again while much came meanwhile, so that little is
    // left for the writer to fold in before the log starts over. It is called from one thread at a time,
    // beside all others.
    void LeaveCheckpoints();
    bool IsLogLong() const;
    void Checkpoint();

    // A commit waits for the disk, which takes as long as many requests. A server that answers a batch only
    // once Flush has returned can run the next batch meanwhile: after LeaveFlushes, HandleAll returns once
    // its batch is committed, and Flush puts on the disk whatever was committed before it was called, or
    // gives the fault that all of that must be answered with. Flush is called from one thread at a time,
    // beside all others.
    void LeaveFlushes();
    std::optional<protocol::Reply> Flush();

    // What a request's body may hold, by its operation, so that a server reads no more.
    static std::size_t BodyLimit(std::string_view operation);

    // What a server's connection remembers of the token that a read on it last found good, so that the same
    // token on the same connection is not checked again: until the token expires, a second has passed (in
    // which an operator's command may have banned its player), or a session has begun, changed or ended
    // since, whichever comes first. Another token is checked as any. Used by one thread at a time.
    struct KnownToken {
        std::string token;
        std::int64_t account = 0;
        std::int64_t session = 0;
        std::string owner;
        Ticks until = 0;
        std::uint64_t sessions_version = 0;
    };
    bool IsKnown(const KnownToken& known, std::string_view token) const;

    // Whose turn a request is, for a server that answers each player in turn: the account of its token once
    // the token has been seen to be good, or else the address that it comes from. From any thread.
    std::string TurnOf(const protocol::Request& request, const KnownToken* known = nullptr) const;
    // For a server that reads a request's header before its body: the refusal that its token would get, or
    // nothing when it has none to check or it is good, so that a made-up one costs neither the reading of
    // its body nor a place in a batch. A token seen to be good before is not looked up again; another is
    // looked up on a reading connection. A renewal's refresh token is looked up the same way, and refused
    // as well when it comes too soon. From any thread, as HandleRead.
    std::optional<protocol::Reply> RefusalOfToken(const protocol::Request& request,
                                                  const KnownToken* known = nullptr);

    // A sign-in or a guest's sign-up costs a hash, a passphrase's a slow one, which would hold up every
    // request handled with it. A server calls this as the request arrives, from any thread, as HandleRead: it
    // then gets the hash to run on a thread of its own before the request is handled with it, and the
    // writer hashes nothing. Null for the other requests. The request's peer gets a share of the passphrase
    // hashes and not all of them.
    std::shared_ptr<SignInCheck> Prepare(const protocol::Request& request);

    // Operations that only read the database, and neither the service's memory nor anything that changes
    // with the request. The top lists are answered from what the writer last published, and not read.
    static bool IsPlainRead(std::string_view operation);
    // Answers one of those on a database connection that only reads.
    protocol::Reply HandleRead(const protocol::Request& request);
    // The same for each in turn, in one moment of the database. `costs` as for HandleAll. `known` is empty
    // or holds, for each request, what its connection remembers, which a token found good is remembered in.
    // A reply may have a shared body.
    using KnownTokens = std::span<KnownToken* const>;
    std::vector<protocol::Reply> HandleReads(std::span<const protocol::Request> requests, Costs costs = {},
                                             KnownTokens known = {});

    // A chat poll that found nothing and asks to wait: a server that can hold it open until its channel
    // has news, and then handles it again, or until the time has passed, and then answers it as it was.
    struct ChatHold {
        std::string channel;
        std::chrono::seconds longest;
    };
    static std::optional<ChatHold> HoldOf(const protocol::Request& request, const protocol::Reply& reply);
    // Handles held polls again once their channel has news, as HandleRead does, without waiting for a batch.
    std::vector<protocol::Reply> HandleHeldPolls(std::span<const protocol::Request> requests);
    // The channels that have had a message since the last call.
    std::vector<std::string> TakeChatNews();

    // The top lists as the reads answer them now. The writer makes new ones after a batch that moved one,
    // or once another connection, an operator's, has written.
    std::shared_ptr<const TopLists> TopListsNow() const;

private:
    // A database connection that only reads, with memory of its own, which is never used.
    struct Reader {
        Database db;
        std::unique_ptr<Memory> memory;
    };
    class BorrowedReader;
    class ReadingMoment;
    // Reads may run on this many threads at once, each on a reader of its own: as many as a server has
    // threads for its connections, so that none of them waits for another's.
    static constexpr int kReaders = 6;

    // Inside a read transaction of the reader, in which the maintenance setting was read. A token that the
    // connection does not know is checked, and then remembered as of `sessions_version`, which was read
    // before the transaction began.
    struct ReadingToken {
        KnownToken* known = nullptr;
        std::uint64_t sessions_version = 0;
    };
    protocol::Reply Read(Reader& reader, const protocol::Request& request, protocol::Reply (*run)(Context&),
                         bool is_maintenance, const TopLists* top_lists, ReadingToken token);
    // What was found out for a request before it runs: the maintenance setting, read once a batch, its
    // passphrase's hash and its body, when they were done early.
    struct Prepared {
        bool is_maintenance = false;
        const SignInCheck* check = nullptr;
        const EarlyBody* body = nullptr;
    };
    protocol::Reply RunOrRefuse(const protocol::Request& request, std::size_t room, const Prepared& prepared);
    protocol::Reply Run(const protocol::Request& request, const Prepared& prepared);
    // Checks the token before the body is parsed, so that a made-up one costs no more than a look-up, and
    // remembers whose it is unless that `is_known` already.
    Player Authenticated(Database& db, Memory& memory, Ticks now, const protocol::Request& request,
                         bool is_known = false);
    // On the writer's connection: before a batch, whether another connection has written since the last;
    // after its commit, new top lists for those that it moved, which never throws.
    void NoteOutsideWrites();
    void NoteChangedSessions();
    // For RefusalOfToken: a renewal too soon or of a refresh token that has ended.
    std::optional<protocol::Reply> RefusalOfRenewal(const protocol::Request& request);
    void PublishTopLists();

    ServiceOptions options_;
    FolderLock lock_;
    Database db_;
    // The writer's memory and the readers' share them.
    SignInLimits sign_in_limits_{options_};
    std::unique_ptr<Memory> memory_;
    std::vector<std::unique_ptr<Reader>> readers_;
    std::mutex readers_mutex_;
    std::condition_variable reader_idle_;
    std::vector<Reader*> idle_readers_;
    TokenOwners token_owners_;
    std::atomic<std::shared_ptr<const TopLists>> top_lists_;
    // Rises once a batch that began, changed or ended a session is committed, before it is answered, and
    // once another connection, an operator's, has written. What a connection remembers of a token is checked
    // again once the stamp of its account's slot, or everyone's, has risen above the version that it was
    // remembered at: a session's change has others' tokens checked again only in its slot, one in 16,384.
    std::atomic<std::uint64_t> sessions_version_{0};
    static constexpr std::size_t kSessionStamps = 16'384;
    std::unique_ptr<std::atomic<std::uint64_t>[]> session_stamps_ =
        std::make_unique<std::atomic<std::uint64_t>[]>(kSessionStamps);
    std::atomic<std::uint64_t> everyone_stamp_{0};
    // The writer's alone.
    std::optional<std::int64_t> outside_version_;
    bool are_top_lists_stale_ = false;
    // Once the writer leaves the checkpoints: how many pages the log holds, and the connection that folds
    // them in.
    std::atomic<int> log_pages_{0};
    // The length at which a checkpoint is due, in the database's pages.
    int long_log_pages_ = 0;
    std::optional<Database> checkpoints_;
    // A checkpoint beside the writer never takes the commits made while it ran, and the log starts over only
    // once it is all folded in and no reader is left in it: the writer folds in that last part itself before
    // its next batch, which is short, and waits a moment for the readers.
    std::atomic<bool> is_log_mostly_folded_{false};
    // Once the writer leaves the flushes: the log, open for Flush. The readers hold the database open, so
    // the log is never deleted and made again while the service runs.
    int log_file_ = -1;
    // While the writer waits for the readers to leave the log, so that it can start over.
    std::atomic<bool> are_readers_asked_out_{false};
};

// The reply that carries an error.
protocol::Reply ErrorReply(int status, protocol::ErrorKind kind, std::string_view message);

}  // namespace ember::backend
