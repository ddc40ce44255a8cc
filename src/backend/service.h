#pragma once

#include <memory>
#include <span>
#include <vector>

#include "backend/service_options.h"
#include "backend/storage/database.h"
#include "backend/storage/folder_lock.h"
#include "base/service_protocol.h"

namespace ember::backend {

struct Memory;

// The game service: it turns requests into replies, over one database in one folder. It knows no
// transport, starts no thread, and is used by one thread at a time.
class Service {
public:
    // Throws, with a message for the user, when the folder is in use or its database is unfit.
    explicit Service(ServiceOptions options);
    ~Service();

    // Publishes the tables, cards and coupons of a content folder.
    void Publish(const std::filesystem::path& content);

    // Never throws. What the request wrote is on the disk when it returns.
    protocol::Reply Handle(const protocol::Request& request);
    // The same for each request in turn, at the cost of a single flush to the disk.
    std::vector<protocol::Reply> HandleAll(std::span<const protocol::Request> requests);

private:
    protocol::Reply RunOrRefuse(const protocol::Request& request);
    protocol::Reply Run(const protocol::Request& request);

    ServiceOptions options_;
    FolderLock lock_;
    Database db_;
    std::unique_ptr<Memory> memory_;
};

// The reply that carries an error.
protocol::Reply ErrorReply(int status, std::string_view error_code, std::string_view message);

}  // namespace ember::backend
