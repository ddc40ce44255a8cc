#pragma once

#include "backend/storage/database.h"
#include "base/csv.h"
#include "base/ticks.h"

namespace ember::backend {

// The kinds of published file. The index is a chart that lists every table with its file id.
namespace file_kind {
inline constexpr std::string_view kTable = "table";
inline constexpr std::string_view kIndex = "index";
inline constexpr std::string_view kCard = "card";
}  // namespace file_kind

// Makes the database serve a content folder's tables/, cards/ and service/coupons.csv. What has
// changed gets a higher file id; old files stay, because running games still ask for them.
// Throws, naming the file, when one is malformed.
void PublishContent(Database& db, const std::filesystem::path& content, Ticks now);

// Without rows when no such table is published.
CsvTable PublishedTable(Database& db, std::string_view name);

}  // namespace ember::backend
