#include "backend/service.h"

#include "backend/accounts/sessions.h"
#include "backend/content/publisher.h"
#include "backend/requests/operations.h"
#include "backend/storage/schema.h"
#include "backend/storage/settings.h"
#include "base/log.h"

namespace ember::backend {
namespace {

Database CreateOrOpen(const std::filesystem::path& folder) {
    CreateDatabaseIfAbsent(folder);
    return OpenDatabase(folder);
}

// A game that learns of the maintenance sends one last save, so from then on saves get through.
void CheckMaintenance(Context& context, Access access) {
    if (access == Access::always) return;
    auto& told = context.memory.sessions_told_of_maintenance;
    if (!IntSetting(context.db, setting::kMaintenance)) {
        if (!told.empty()) told.clear();
        return;
    }
    if (access == Access::save && told.contains(context.player.session)) return;
    if (access != Access::chat) told.insert(context.player.session);
    throw Refusal(401, "BadUnauthorizedException", "bad serverStatus: maintenance");
}

Reply FaultReply(const std::exception& fault) {
    const auto* storage = dynamic_cast<const DatabaseError*>(&fault);
    if (!storage) {
        LogError("The game service failed: {}", fault.what());
        return ErrorReply(500, "ServerErrorException", "the service failed");
    }
    LogWarning("The game service cannot use its database: {}", fault.what());
    if (storage->IsDiskFull()) {
        return ErrorReply(507, "StorageException", "the disk is full, so nothing could be saved");
    }
    return ErrorReply(500, "StorageException", "the database cannot be read or written");
}

}  // namespace

Reply ErrorReply(int status, std::string_view error_code, std::string_view message) {
    return Answer({{"errorCode", error_code}, {"message", message}}, status);
}

Service::Service(ServiceOptions options)
    : options_(std::move(options)),
      lock_(options_.folder),
      db_(CreateOrOpen(options_.folder)),
      memory_(std::make_unique<Memory>(options_.seed)) {}

Service::~Service() = default;

void Service::Publish(const std::filesystem::path& content) {
    Transaction transaction(db_);
    PublishContent(db_, content, options_.clock());
    transaction.Commit();
}

Reply Service::Handle(const protocol::Request& request) {
    return std::move(HandleAll({&request, 1}).front());
}

std::vector<Reply> Service::HandleAll(std::span<const protocol::Request> requests) {
    std::vector<Reply> replies;
    try {
        Transaction transaction(db_);
        for (const auto& request : requests) replies.push_back(RunOrRefuse(request));
        transaction.Commit();
        return replies;
    } catch (const std::exception& fault) {
        if (requests.size() == 1) return {FaultReply(fault)};
    }
    // Nothing was written. One by one, only the requests that meet the fault will fail.
    replies.clear();
    for (const auto& request : requests) replies.push_back(Handle(request));
    return replies;
}

Reply Service::RunOrRefuse(const protocol::Request& request) {
    Reply reply;
    db_.Run("SAVEPOINT request");
    try {
        reply = Run(request);
    } catch (const Refusal& refusal) {
        db_.Run("ROLLBACK TO request");
        reply = ErrorReply(refusal.status, refusal.error_code, refusal.what());
    }
    db_.Run("RELEASE request");
    return reply;
}

Reply Service::Run(const protocol::Request& request) {
    const Operation* operation = FindOperation(request.operation);
    if (!operation) throw NotFound("no such operation");
    const Json body = ParseRequestBody(request.body);
    Context context{db_, *memory_, options_, options_.clock(), request, Arguments(body)};

    const Access access = operation->access;
    if (access != Access::always && access != Access::anyone) Authenticate(context);
    CheckMaintenance(context, access);
    if (access == Access::write || access == Access::save) AdmitWrite(context);
    return operation->run(context);
}

}  // namespace ember::backend
