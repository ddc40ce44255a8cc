#pragma once

#include <filesystem>

#include "backend/storage/database.h"

namespace ember::backend {

std::filesystem::path DatabaseFile(const std::filesystem::path& folder);

// Makes an empty database in a folder that has never held one. The caller holds the folder's lock.
void CreateDatabaseIfAbsent(const std::filesystem::path& folder);

// Throws, with a message for the user, when the database is absent, damaged or of a newer schema.
// Such a file is never written to.
Database OpenDatabase(const std::filesystem::path& folder);

}  // namespace ember::backend
