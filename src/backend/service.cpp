#include "backend/service.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "backend/accounts/secrets.h"
#include "backend/accounts/sessions.h"
#include "backend/accounts/sign_in.h"
#include "backend/content/publisher.h"
#include "backend/play/chat.h"
#include "backend/play/player_rows.h"
#include "backend/play/rankings.h"
#include "backend/requests/operations.h"
#include "backend/storage/schema.h"
#include "backend/storage/settings.h"
#include "base/log.h"
#include "base/thread_time.h"

namespace ember::backend {
namespace {

Database CreateOrOpen(const std::filesystem::path& folder) {
    CreateDatabaseIfAbsent(folder);
    return OpenDatabase(folder);
}

Database OpenReader(const std::filesystem::path& folder) {
    Database db(DatabaseFile(folder), Database::Mode::existing);
    db.SetCheckpointOnClose(false);
    db.RunScript("PRAGMA query_only = ON; PRAGMA temp_store = MEMORY;");
    return db;
}

// How long the writer may wait for the readers to leave the log once it is all folded in. Each is asked to
// leave after the read at hand, which takes some tens of microseconds.
constexpr std::chrono::microseconds kLongestRestartWait{2000};

// How long a connection may go on using a token that it found good without checking it again, so that an
// operator's ban reaches a player who only reads.
constexpr Ticks kLongestKnown = kTicksPerSecond;

constexpr std::string_view kRenewal = "session/refresh";

constexpr std::string_view kPlainReads[] = {"rows/get", "account/get", "grants/open", "session/check",
                                            "ranking/top"};

Reply MaintenanceReply() {
    return ErrorReply(401, protocol::ErrorKind::maintenance, "bad serverStatus: maintenance");
}

// A save is stored all the same, since a game that is quitting sends no other. A session's first one is
// answered with the news, which stops play; the last save that follows is confirmed. A rename is the
// player's choice and not progress: one that brings the news is turned away before it stores anything, the
// rows that pay for it too, and the last save names it again.
Reply RunDuringMaintenance(Context& context, const Operation& operation) {
    if (operation.access != Access::save) return MaintenanceReply();
    auto& told = context.memory.sessions_told_of_maintenance;
    const std::int64_t session = context.player.session;
    const bool is_news = !told.contains(session);
    if (!is_news || operation.name != "account/nickname") {
        Reply reply = RunWrite(context, operation.run);
        if (!is_news) return reply;
    }
    told.insert(session);
    context.memory.undo.Add([&told, session] { told.erase(session); });
    return MaintenanceReply();
}

Reply FaultReply(const std::exception& fault) {
    const auto* storage = dynamic_cast<const DatabaseError*>(&fault);
    if (!storage) {
        LogError("The game service failed: {}", fault.what());
        return ErrorReply(500, protocol::ErrorKind::server_fault, "the service failed");
    }
    LogWarning("The game service cannot use its database: {}", fault.what());
    if (storage->IsDiskFull()) {
        return ErrorReply(507, protocol::ErrorKind::storage_fault,
                          "the disk is full, so nothing could be saved");
    }
    return ErrorReply(500, protocol::ErrorKind::storage_fault, "the database cannot be read or written");
}

// Folds in what it can, and with a `restart` lets the log start over; gives how many of the log's pages are
// folded in. One that meets another checkpoint leaves the log to that one, which is no fault and is not told.
int CheckpointOn(Database& db, std::chrono::microseconds restart = {}) {
    try {
        if (restart <= std::chrono::microseconds()) return db.Checkpoint();
        db.RestartLog(restart);
    } catch (const DatabaseError& fault) {
        // The log only grows until the next one works; every commit is in it.
        LogWarning("The game service cannot fold its log into its database: {}", fault.what());
    }
    return 0;
}

// What the writer may be left to fold in itself before the log starts over, while every save waits, and then
// to flush: beyond that the checkpoints' thread folds in again what came while it folded in last, a few times
// at most, since each time less comes.
constexpr int kFewPagesLeft = 256;
constexpr int kMostFoldings = 4;

Json ParsedBody(const protocol::Request& request) {
    return ParseRequestBody(request.body, BodyLimit(request.operation));
}

}  // namespace

// A request's body parsed on the thread that read it, or the refusal that parsing it met, which is given
// only once the token has been checked, as when it is parsed late.
class EarlyBody {
public:
    explicit EarlyBody(const protocol::Request& request) {
        try {
            json_ = ParsedBody(request);
            texts_ = ColumnTexts(json_);
        } catch (const Refusal& refusal) {
            refusal_ = refusal;
        }
    }

    const Json& Get() const {
        if (refusal_) throw *refusal_;
        return json_;
    }
    // Its texts point into its body, which therefore stays where it is.
    EarlyBody(const EarlyBody&) = delete;
    EarlyBody& operator=(const EarlyBody&) = delete;
    const ColumnTexts& Texts() const { return texts_; }

private:
    Json json_;
    ColumnTexts texts_;
    std::optional<Refusal> refusal_;
};

Reply ErrorReply(int status, protocol::ErrorKind kind, std::string_view message) {
    return Answer({{"errorCode", protocol::ErrorCodeOf(kind)}, {"message", message}}, status);
}

Service::Service(ServiceOptions options)
    : options_(std::move(options)),
      lock_(options_.folder),
      db_(CreateOrOpen(options_.folder)),
      memory_(std::make_unique<Memory>(options_, sign_in_limits_)) {
    for (int i = 0; i < kReaders; ++i) {
        Reader& reader = *readers_.emplace_back(std::make_unique<Reader>(
            OpenReader(options_.folder), std::make_unique<Memory>(options_, sign_in_limits_)));
        idle_readers_.push_back(&reader);
    }
    outside_version_ = db_.Int("PRAGMA data_version");
    long_log_pages_ = static_cast<int>(options_.long_log_bytes / db_.Int("PRAGMA page_size").value_or(4096));
    top_lists_.store(std::make_shared<const TopLists>(db_));
}

// A reading connection that no other thread uses until it is given back.
class Service::BorrowedReader {
public:
    explicit BorrowedReader(Service& service) : service_(service) {
        std::unique_lock lock(service_.readers_mutex_);
        service_.reader_idle_.wait(lock, [&] { return !service_.idle_readers_.empty(); });
        reader_ = service_.idle_readers_.back();
        service_.idle_readers_.pop_back();
    }
    BorrowedReader(const BorrowedReader&) = delete;
    ~BorrowedReader() {
        {
            const std::lock_guard lock(service_.readers_mutex_);
            service_.idle_readers_.push_back(reader_);
        }
        service_.reader_idle_.notify_one();
    }

    Reader* operator->() const { return reader_; }
    Reader& Get() const { return *reader_; }

private:
    Service& service_;
    Reader* reader_;
};

// One moment of the database for a round of reads, which costs less than a moment for each, and in which the
// maintenance setting is read once. Between two reads it moves on to the present whenever the writer waits
// for the readers to leave the log, so that no round keeps the log from starting over for longer than a read.
class Service::ReadingMoment {
public:
    ReadingMoment(const Service& service, Database& db) : service_(service), db_(db) { Begin(); }

    // Between two reads.
    void LetTheLogGo() {
        if (!service_.are_readers_asked_out_.load(std::memory_order_relaxed)) return;
        reading_.reset();
        Begin();
    }

    bool is_maintenance() const { return is_maintenance_; }

private:
    void Begin() {
        reading_.emplace(db_, Transaction::Kind::read);
        is_maintenance_ = IntSetting(db_, setting::kMaintenance) != 0;
    }

    const Service& service_;
    Database& db_;
    std::optional<Transaction> reading_;
    bool is_maintenance_ = false;
};

Service::~Service() {
    if (log_file_ >= 0) close(log_file_);
}

void Service::Publish(const std::filesystem::path& content) {
    Transaction transaction(db_);
    PublishContent(db_, content, options_.clock());
    transaction.Commit();
}

Reply Service::Handle(const protocol::Request& request) {
    return std::move(HandleAll({&request, 1}).front());
}

std::vector<Reply> Service::HandleAll(std::span<const protocol::Request> requests, std::size_t room,
                                      Checks checks, Costs costs, Bodies bodies, Rooms rooms) {
    const auto room_of = [&](std::size_t i, std::size_t left) {
        return rooms.empty() ? left : std::min(left, rooms[i]);
    };
    std::vector<Reply> replies;
    // Once the checkpoints' thread has folded in what it found, the rest, unless the log has started over at
    // a commit since. Should the readers stay longer than the writer waits, that thread folds in again, and
    // the writer tries again after it.
    if (is_log_mostly_folded_) {
        if (log_pages_.load(std::memory_order_relaxed) >= long_log_pages_) {
            are_readers_asked_out_ = true;
            CheckpointOn(db_, kLongestRestartWait);
            are_readers_asked_out_ = false;
        }
        is_log_mostly_folded_ = false;
    }
    try {
        NoteOutsideWrites();
        std::size_t left = room;
        Transaction transaction(db_);
        // No one else writes while the transaction lasts, so the setting holds for all of them.
        Prepared prepared{.is_maintenance = IntSetting(db_, setting::kMaintenance) != 0};
        StepTimes times(costs);
        for (std::size_t i = 0; i < requests.size(); ++i) {
            prepared.check = checks.empty() ? nullptr : checks[i].get();
            prepared.body = bodies.empty() ? nullptr : bodies[i].get();
            const std::size_t large = LargeBytes(
                replies.emplace_back(RunOrRefuse(requests[i], room_of(i, left), prepared)).body.size());
            left -= std::min(large, left);
            times.End(i);
        }
        times.Share();
        transaction.Commit();
        memory_->undo.Forget();
        memory_->recent_rows.Commit();
        PublishTopLists();
        NoteChangedSessions();
        return replies;
    } catch (const std::exception& fault) {
        memory_->undo.UndoAll();
        memory_->recent_rows.ForgetBatch();
        memory_->top_changes = {};
        memory_->changed_sessions.clear();
        if (requests.size() == 1) return {FaultReply(fault)};
    }
    // Nothing was written or counted. One by one, only the requests that meet the fault will fail.
    replies.clear();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const Checks one = checks.empty() ? Checks() : checks.subspan(i, 1);
        const Costs cost = costs.empty() ? Costs() : costs.subspan(i, 1);
        const Bodies body = bodies.empty() ? Bodies() : bodies.subspan(i, 1);
        const std::size_t large = LargeBytes(
            replies.emplace_back(HandleAll({&requests[i], 1}, room_of(i, room), one, cost, body).front())
                .body.size());
        room -= std::min(large, room);
    }
    return replies;
}

std::shared_ptr<SignInCheck> Service::Prepare(const protocol::Request& request) {
    const std::string& operation = request.operation;
    if (operation != "identity/token" && operation != "guest/login" && operation != "guest/sign-up") {
        return nullptr;
    }
    try {
        const Json body = ParsedBody(request);
        const BorrowedReader reader(*this);
        Context context{reader->db, *reader->memory, options_, options_.clock(), request, Arguments(body)};
        return PrepareSignInCheck(context);
    } catch (const Refusal&) {
        // It is refused again, before any hash, when it is handled.
        return nullptr;
    } catch (const std::exception& fault) {
        LogWarning("A password cannot be checked: {}", fault.what());
        auto check = std::make_shared<SignInCheck>();
        check->refusal = CannotCheckSecret();
        return check;
    }
}

std::shared_ptr<const EarlyBody> Service::ParseEarly(const protocol::Request& request) const {
    const Operation* operation = FindOperation(request.operation);
    if (!operation || operation->access == Access::always || operation->access == Access::anyone)
        return nullptr;
    if (!token_owners_.Find(request.token)) return nullptr;
    try {
        return std::make_shared<const EarlyBody>(request);
    } catch (const std::exception&) {
        // Parsed again when it runs, and failing there as it should.
        return nullptr;
    }
}

void Service::LeaveCheckpoints() {
    checkpoints_.emplace(DatabaseFile(options_.folder), Database::Mode::existing);
    checkpoints_->SetCheckpointOnClose(false);
    // A connection knows that the database keeps a log once it has read it.
    checkpoints_->RunScript("SELECT count(*) FROM sqlite_schema");
    db_.LeaveCheckpoints(log_pages_);
}

void Service::LeaveFlushes() {
    const std::string log = DatabaseFile(options_.folder).string() + "-wal";
    log_file_ = open(log.c_str(), O_RDONLY | O_CLOEXEC);
    if (log_file_ < 0) throw std::runtime_error(fmt::format("Cannot open {}: {}", log, std::strerror(errno)));
    // A commit then writes the log but leaves it to the system's cache; the checkpoints still wait for the
    // disk as before, and so does the start of a new log.
    db_.RunScript("PRAGMA synchronous = NORMAL");
}

std::optional<Reply> Service::Flush() {
    if (log_file_ < 0 || fdatasync(log_file_) == 0) return std::nullopt;
    const int fault = errno;
    // Perhaps on the disk and perhaps not: the game sends them again, and a repeat is answered from what
    // was stored.
    LogWarning("The game service cannot put its log on the disk: {}", std::strerror(fault));
    if (fault == ENOSPC) {
        return ErrorReply(507, protocol::ErrorKind::storage_fault,
                          "the disk is full, so nothing could be saved");
    }
    return ErrorReply(500, protocol::ErrorKind::storage_fault, "the database cannot be read or written");
}

bool Service::IsLogLong() const {
    // Once one has run, the writer folds in the rest; another beside it would only keep it from doing so.
    return log_pages_.load(std::memory_order_relaxed) >= long_log_pages_ && !is_log_mostly_folded_;
}

void Service::Checkpoint() {
    for (int folding = 0; folding < kMostFoldings; ++folding) {
        const int folded = CheckpointOn(*checkpoints_);
        // The writer went on committing meanwhile, and its commits tell how long the log is now.
        const int left = log_pages_.load(std::memory_order_relaxed) - folded;
        if (left <= kFewPagesLeft) break;
    }
    is_log_mostly_folded_ = true;
}

std::size_t Service::BodyLimit(std::string_view operation) {
    return backend::BodyLimit(operation);
}

bool Service::IsKnown(const KnownToken& known, std::string_view token) const {
    return !token.empty() && token == known.token &&
           session_stamps_[static_cast<std::uint64_t>(known.account) % kSessionStamps].load(
               std::memory_order_acquire) <= known.sessions_version &&
           everyone_stamp_.load(std::memory_order_acquire) <= known.sessions_version &&
           options_.clock() < known.until;
}

std::string Service::TurnOf(const protocol::Request& request, const KnownToken* known) const {
    const auto account = known && IsKnown(*known, request.token) ? std::optional(known->account)
                                                                 : token_owners_.Find(request.token);
    if (account) return "account " + std::to_string(*account);
    return "@" + request.peer;
}

std::optional<Reply> Service::RefusalOfToken(const protocol::Request& request, const KnownToken* known) {
    if (request.operation == kRenewal) return RefusalOfRenewal(request);
    const Operation* operation = FindOperation(request.operation);
    if (!operation || operation->access == Access::always || operation->access == Access::anyone) return {};
    if (known && IsKnown(*known, request.token)) return {};
    if (token_owners_.Find(request.token)) return {};
    const BorrowedReader reader(*this);
    try {
        Authenticated(reader->db, *reader->memory, options_.clock(), request);
        return {};
    } catch (const Refusal& refusal) {
        return ErrorReply(refusal.status, refusal.kind, refusal.what());
    } catch (const std::exception&) {
        // The batch meets the same fault, and answers it as such.
        return {};
    }
}

// As the batch would refuse it, so that a flood of renewals neither waits for the writer nor holds it up.
std::optional<Reply> Service::RefusalOfRenewal(const protocol::Request& request) {
    const Ticks now = options_.clock();
    const std::string refresh = Digest(request.token);
    try {
        sign_in_limits_.Check(SignInLimits::refreshes, refresh, now);
        const BorrowedReader reader(*this);
        if (!reader->db.Int("SELECT 1 FROM sessions WHERE refresh_digest = ? AND refresh_expires > ?",
                            refresh, now)) {
            throw Refusal(410, protocol::ErrorKind::session_gone, "bad refreshToken");
        }
        return {};
    } catch (const Refusal& refusal) {
        return ErrorReply(refusal.status, refusal.kind, refusal.what());
    } catch (const std::exception&) {
        // The batch meets the same fault, and answers it as such.
        return {};
    }
}

Player Service::Authenticated(Database& db, Memory& memory, Ticks now, const protocol::Request& request,
                              bool is_known) {
    static const Json kNothing = Json::object();
    Context context{db, memory, options_, now, request, Arguments(kNothing)};
    try {
        Authenticate(context);
    } catch (const Refusal&) {
        // A token that has ended is made up from now on, refused as soon as its header comes.
        token_owners_.Forget(request.token);
        throw;
    }
    if (!is_known) token_owners_.Learn(request.token, context.player.account);
    return context.player;
}

bool Service::IsPlainRead(std::string_view operation) {
    return std::ranges::count(kPlainReads, operation) > 0;
}

Reply Service::HandleRead(const protocol::Request& request) {
    Reply reply = std::move(HandleReads({&request, 1}).front());
    if (reply.shared_body) reply.body = *std::exchange(reply.shared_body, nullptr);
    return reply;
}

std::vector<Reply> Service::HandleReads(std::span<const protocol::Request> requests, Costs costs,
                                        KnownTokens known) {
    std::vector<Reply> replies;
    replies.reserve(requests.size());
    // Before the moment begins, so that a token found good in it is checked again after any session that
    // changes since.
    const std::uint64_t sessions_version = sessions_version_.load(std::memory_order_acquire);
    const BorrowedReader reader(*this);
    // As published when the round began: a top list then costs the token's check, which the connection
    // mostly remembers, and no copy.
    const std::shared_ptr<const TopLists> top_lists = top_lists_.load();
    try {
        ReadingMoment moment(*this, reader->db);
        StepTimes times(costs);
        for (std::size_t i = 0; i < requests.size(); ++i) {
            moment.LetTheLogGo();
            const Operation* operation = FindOperation(requests[i].operation);
            const bool is_read = operation && IsPlainRead(requests[i].operation);
            replies.push_back(Read(reader.Get(), requests[i], is_read ? operation->run : nullptr,
                                   moment.is_maintenance(), top_lists.get(),
                                   {known.empty() ? nullptr : known[i], sessions_version}));
            times.End(i);
        }
        times.Share();
    } catch (const std::exception& fault) {
        replies.resize(requests.size(), FaultReply(fault));
    }
    return replies;
}

std::vector<Reply> Service::HandleHeldPolls(std::span<const protocol::Request> requests) {
    std::vector<Reply> replies;
    const BorrowedReader reader(*this);
    try {
        ReadingMoment moment(*this, reader->db);
        for (const protocol::Request& request : requests) {
            moment.LetTheLogGo();
            const bool is_poll = request.operation == protocol::kHeldOperation;
            replies.push_back(Read(reader.Get(), request, is_poll ? RereadChannel : nullptr,
                                   moment.is_maintenance(), nullptr, {}));
        }
    } catch (const std::exception& fault) {
        replies.resize(requests.size(), FaultReply(fault));
    }
    return replies;
}

// On the reading connection, with its own memory, which is never used.
Reply Service::Read(Reader& reader, const protocol::Request& request, Reply (*run)(Context&),
                    bool is_maintenance, const TopLists* top_lists, ReadingToken token) {
    try {
        if (!run) throw NotFound("no such operation");
        const Ticks now = options_.clock();
        KnownToken* known = token.known;
        Player player;
        if (known && IsKnown(*known, request.token)) {
            player = {.account = known->account, .session = known->session, .in_date = known->owner};
        } else {
            player = Authenticated(reader.db, *reader.memory, now, request);
            if (known) {
                *known = {request.token,
                          player.account,
                          player.session,
                          player.in_date,
                          std::min(player.token_expires, now + kLongestKnown),
                          token.sessions_version};
            }
        }
        const Json body = ParsedBody(request);
        Context context{reader.db, *reader.memory, options_, now, request, Arguments(body)};
        context.player = player;
        context.top_lists = top_lists;
        if (is_maintenance) return MaintenanceReply();
        return run(context);
    } catch (const Refusal& refusal) {
        return ErrorReply(refusal.status, refusal.kind, refusal.what());
    } catch (const std::exception& fault) {
        return FaultReply(fault);
    }
}

std::optional<Service::ChatHold> Service::HoldOf(const protocol::Request& request, const Reply& reply) {
    if (request.operation != protocol::kHeldOperation || reply.status != 200) return std::nullopt;
    const Json asked = Json::parse(request.body, nullptr, /*allow_exceptions=*/false);
    const Json answer = Json::parse(reply.body, nullptr, /*allow_exceptions=*/false);
    // The poll was answered, so its members are as they should be.
    if (!asked.is_object() || !answer.is_object() || !answer.value("rows", Json::array()).empty()) {
        return std::nullopt;
    }
    const auto wait = asked.value("wait", 0);
    if (wait <= 0) return std::nullopt;
    return ChatHold{asked.value("channel", ""), std::chrono::seconds(wait)};
}

std::shared_ptr<const TopLists> Service::TopListsNow() const {
    return top_lists_.load();
}

void Service::NoteOutsideWrites() {
    const auto version = db_.Int("PRAGMA data_version");
    if (version == outside_version_) return;
    // Not at the first batch, when nothing can be known yet.
    if (outside_version_) {
        const std::uint64_t next = sessions_version_.load(std::memory_order_relaxed) + 1;
        everyone_stamp_.store(next, std::memory_order_release);
        sessions_version_.store(next, std::memory_order_release);
    }
    outside_version_ = version;
    memory_->recent_rows.Clear();
    are_top_lists_stale_ = true;
}

// Before the batch is answered. A connection that checked a token in a moment that began before the commit
// read the version before it, which is below the stamp.
void Service::NoteChangedSessions() {
    std::vector<std::int64_t>& changed = memory_->changed_sessions;
    if (changed.empty()) return;
    const std::uint64_t next = sessions_version_.load(std::memory_order_relaxed) + 1;
    for (const std::int64_t account : changed) {
        session_stamps_[static_cast<std::uint64_t>(account) % kSessionStamps].store(
            next, std::memory_order_release);
    }
    sessions_version_.store(next, std::memory_order_release);
    changed.clear();
}

// Before the batch is answered, so that whoever reads after its answer finds what it wrote.
void Service::PublishTopLists() {
    const TopListChanges changes = std::exchange(memory_->top_changes, {});
    const std::shared_ptr<const TopLists> current = top_lists_.load();
    std::vector<std::string_view> moved;
    if (are_top_lists_stale_) {
        for (const Ranking& ranking : kRankings) moved.push_back(ranking.column);
    } else {
        moved = current->Moved(changes);
    }
    if (moved.empty()) return;
    try {
        top_lists_.store(std::make_shared<const TopLists>(*current, db_, moved));
        are_top_lists_stale_ = false;
    } catch (const std::exception& fault) {
        // What was committed stays so; the lists follow with a later batch.
        LogWarning("The top lists cannot be read: {}", fault.what());
        are_top_lists_stale_ = true;
    }
}

std::vector<std::string> Service::TakeChatNews() {
    std::vector<std::string> news(memory_->chat_news.begin(), memory_->chat_news.end());
    memory_->chat_news.clear();
    return news;
}

Reply Service::RunOrRefuse(const protocol::Request& request, std::size_t room, const Prepared& prepared) {
    Reply reply;
    db_.Run("SAVEPOINT request");
    memory_->recent_rows.BeginRequest();
    try {
        reply = Run(request, prepared);
        if (LargeBytes(reply.body.size()) > room) throw TooFast();
    } catch (const Refusal& refusal) {
        db_.Run("ROLLBACK TO request");
        memory_->recent_rows.ForgetRequest();
        reply = ErrorReply(refusal.status, refusal.kind, refusal.what());
    }
    db_.Run("RELEASE request");
    return reply;
}

Reply Service::Run(const protocol::Request& request, const Prepared& prepared) {
    const Operation* operation = FindOperation(request.operation);
    if (!operation) throw NotFound("no such operation");
    const Access access = operation->access;
    const Ticks now = options_.clock();
    Player player;
    // A body parsed early is one whose token was known then, and a token is never another account's.
    if (access != Access::always && access != Access::anyone)
        player = Authenticated(db_, *memory_, now, request, prepared.body != nullptr);
    const Json parsed_now = prepared.body ? Json() : ParsedBody(request);
    const Json& body = prepared.body ? prepared.body->Get() : parsed_now;
    Context context{db_, *memory_, options_, now, request, Arguments(body)};
    context.player = player;
    context.sign_in_check = prepared.check;
    if (prepared.body) context.column_texts = &prepared.body->Texts();

    if (access != Access::always) {
        if (prepared.is_maintenance) return RunDuringMaintenance(context, *operation);
        if (auto& told = memory_->sessions_told_of_maintenance; !told.empty()) told.clear();
    }
    if (access == Access::write || access == Access::save) return RunWrite(context, operation->run);
    return operation->run(context);
}

}  // namespace ember::backend
