/*
 * Reads named values from the settings table and makes keys by advancing one of them.
 */
#include "backend/storage/settings.h"

#include <algorithm>

namespace ember::backend {
namespace {

constexpr const char* kSelect = "SELECT value FROM settings WHERE name = ?";

}  // namespace

std::string TextSetting(Database& db, std::string_view name) {
    return db.Text(kSelect, name).value_or("");
}

std::int64_t IntSetting(Database& db, std::string_view name) {
    return db.Int(kSelect, name).value_or(0);
}

std::string NewKey(Database& db, Ticks now) {
    // Keys rise even for equal times or a clock set back, as each is at least a millisecond past
    // the last.
    const Ticks key = std::max(now, IntSetting(db, "last_key") + kTicksPerMillisecond);
    PutSetting(db, "last_key", key);
    return FormatIsoTime(key);
}

}  // namespace ember::backend
