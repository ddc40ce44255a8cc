#pragma once

#include <string>

#include "backend/storage/database.h"
#include "base/ticks.h"

namespace ember::backend {

// Single named values: the operator's switches and the service's own counters.
namespace setting {
inline constexpr std::string_view kMaintenance = "maintenance";
inline constexpr std::string_view kLatestVersion = "latest_version";
inline constexpr std::string_view kLastAccount = "last_account";
}  // namespace setting

template <class Value>
void PutSetting(Database& db, std::string_view name, const Value& value) {
    db.Run("INSERT OR REPLACE INTO settings VALUES (?, ?)", name, value);
}

// Empty or 0 when it was never set.
std::string TextSetting(Database& db, std::string_view name);
std::int64_t IntSetting(Database& db, std::string_view name);

// A key ("inDate") for a new account, row or mail: the time, moved on until it is unique.
std::string NewKey(Database& db, Ticks now);

}  // namespace ember::backend
