#include "game/data/chart_loader.h"

#include <fmt/ranges.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <deque>

#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "game/data/chart_catalogue.h"
#include "game/data/charts.h"
#include "platform/preferences.h"

namespace ember {
namespace {

using platform::ServerResponse;

constexpr int kAttempts = 3;
constexpr double kSecondsBetweenAttempts = 0.5;
// Lets the player read the final count.
constexpr double kSecondsAfterLoading = 0.5;

// The index lists itself under this name.
constexpr std::string_view kIndexName = "VersionTable";

// Damage inside a number still decodes, and would change prices unnoticed. The file format has no room for a
// digest, so each file's is kept in the preferences.
std::string Digest(std::string_view bytes) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
    crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return fmt::format("{:02x}", fmt::join(std::span(hash).first<8>(), ""));
}

ChartRows RowsOfService(const std::vector<platform::Row>& rows) {
    return {rows.size(), [&rows](std::size_t row, std::string_view name) -> std::optional<std::string_view> {
                const platform::TypedColumn* column = platform::FindColumn(rows[row], name);
                if (!column || column->kind() != platform::TypedColumn::Kind::text) return std::nullopt;
                return column->text();
            }};
}

int FileIdOf(const platform::Row& row, const ServerResponse& answer) {
    const std::optional<int> file_id = TryParse<int>(platform::TextOf(row, "file_id"));
    if (!file_id) throw ChartFailure{.answer = answer};
    return *file_id;
}

}  // namespace

ChartLoader::Index ChartLoader::ReadIndex(const ServerResponse& answer) {
    Index index;
    for (const platform::Row& row : answer.Rows()) {
        std::string name = platform::TextOf(row, "table_name");
        if (name != kIndexName) index.push_back({std::move(name), FileIdOf(row, answer)});
    }
    return index;
}

Task<std::optional<ChartFailure>> ChartLoader::Run(Charts& charts) {
    record_ = CurrentChartVersion::Deserialize(setup_.preferences.GetString(setup_.version_key));
    try {
        const ServerResponse pointer = co_await FetchIndexChart(setup_.pointer_chart_id);
        const int index_id = FileIdOf(pointer.Rows().front(), pointer);
        // What the record holds came by this very index, which it need not download again.
        if (record_.charts_file_id != index_id) {
            const Index index = ReadIndex(co_await FetchIndexChart(std::to_string(index_id)));
            CheckChartVersion(index);
            if (record_.charts_file_id < index_id) co_await SaveCharts(index, index_id);
        }
        Charts loaded;
        co_await LoadCharts(loaded);
        charts = std::move(loaded);
    } catch (const ChartFailure& failure) {
        co_return failure;
    }
    co_return std::nullopt;
}

// The pointer chart or the index; either must have rows.
Task<ServerResponse> ChartLoader::FetchIndexChart(std::string id) {
    const ServerResponse answer = co_await setup_.fetch(id);
    if (!answer.IsSuccess() || answer.Rows().empty()) throw ChartFailure{.answer = answer};
    co_return answer;
}

// Forgets the charts that have left the index.
void ChartLoader::CheckChartVersion(const Index& index) {
    FileIds kept;
    for (const auto& entry : record_.version) {
        if (std::ranges::find(index, entry.first, &ChartFile::name) != index.end()) kept.insert(entry);
    }
    record_.version = std::move(kept);
}

Routine ChartLoader::SaveCharts(Index index, int index_id) {
    // Each row is weighed against the copy held; a name listed twice keeps its first place and takes the
    // file of the later row that is newer than the copy.
    std::vector<ChartFile> newer;
    for (ChartFile& row : index) {
        if (record_.version[row.name] >= row.file_id) continue;
        const auto listed = std::ranges::find(newer, row.name, &ChartFile::name);
        if (listed == newer.end()) {
            newer.push_back(std::move(row));
        } else {
            listed->file_id = row.file_id;
        }
    }

    ChartProgress progress{.step = ChartProgress::Step::download,
                           .all_charts_count = static_cast<int>(newer.size())};
    std::erase_if(newer, [this, &progress](const ChartFile& file) {
        if (FindChartWriter(file.name)) return false;
        LogWarning("{} file missing! delete file!", file.name);
        record_.version[file.name] = file.file_id;
        ++progress.loaded_chart_count;
        return true;
    });

    co_await Download(std::move(newer), [this, &progress] {
        ++progress.loaded_chart_count;
        setup_.on_progress(progress);
    });
    setup_.on_analytics_event("download_complete");
    record_.charts_file_id = index_id;
    StoreRecord();
}

// One request starts per frame, and they run side by side. Those that fail are tried again together.
Routine ChartLoader::Download(std::vector<ChartFile> files, std::function<void()> on_saved) {
    for (int attempt = 1; !files.empty(); ++attempt) {
        if (attempt > 1) co_await RealSeconds(kSecondsBetweenAttempts);
        std::vector<ChartFile> failed;
        std::deque<Future<ServerResponse>> answers;
        for (std::size_t asked = 0, answered = 0; answered < files.size();) {
            if (asked < files.size()) answers.push_back(setup_.fetch(std::to_string(files[asked++].file_id)));
            co_await NextFrame();
            for (; !answers.empty() && answers.front().ready(); answers.pop_front()) {
                const ChartFile& file = files[answered++];
                if (SaveChart(file, answers.front().value())) {
                    on_saved();
                    continue;
                }
                setup_.on_analytics_event("download_fail");
                failed.push_back(file);
                if (attempt < kAttempts) continue;

                // The next attempt goes by the index again, and keeps what this one has saved.
                record_.charts_file_id = 0;
                StoreRecord();
                throw ChartFailure{file.name, answers.front().value()};
            }
        }
        files = std::move(failed);
    }
}

// The old cache file stays until the new one is complete.
bool ChartLoader::SaveChart(const ChartFile& file, const ServerResponse& answer) {
    try {
        if (!answer.IsSuccess()) throw ChartError(std::to_string(answer.status()) + " " + answer.message());
        const ChartEntry& chart = *FindChartWriter(file.name);
        const std::vector<platform::Row> rows = answer.Rows();
        Charts scratch;
        chart.read_rows(scratch, RowsOfService(rows));
        const std::string bytes = chart.encode(scratch);
        WriteFileAtomically(CacheFile(file.name), bytes);
        setup_.preferences.SetString(DigestKey(file.name), Digest(bytes));
    } catch (const std::runtime_error& problem) {
        LogWarning("Table {} was not downloaded: {}", file.name, problem.what());
        return false;
    }
    record_.version[file.name] = file.file_id;
    return true;
}

Routine ChartLoader::LoadCharts(Charts& charts) {
    const FileIds held = record_.version;
    ChartProgress progress{.step = ChartProgress::Step::load,
                           .all_charts_count = static_cast<int>(held.size())};
    for (const auto& [name, file_id] : held) {
        co_await LoadChart(charts, {name, file_id});
        ++progress.loaded_chart_count;
        setup_.on_progress(progress);
        co_await NextFrame();
    }
    co_await Seconds(kSecondsAfterLoading);
}

Routine ChartLoader::LoadChart(Charts& charts, ChartFile file) {
    if (!FindChart(file.name)) {
        LogWarning("Deserialize Failed!! {}", file.name);
        co_return;
    }
    if (ReadCacheFile(charts, file.name)) co_return;

    // Until its file is good again, the record must not vouch for it.
    record_.version[file.name] = 0;
    co_await Download({file}, [] {});
    StoreRecord();
    if (!ReadCacheFile(charts, file.name)) throw ChartFailure{.chart = file.name};
}

bool ChartLoader::ReadCacheFile(Charts& charts, const std::string& name) const {
    try {
        const std::optional<std::string> bytes = ReadFile(CacheFile(name));
        if (!bytes) throw ChartError("it is missing");
        const std::string expected = setup_.preferences.GetString(DigestKey(name));
        if (!expected.empty() && expected != Digest(*bytes)) throw ChartError("it is not what was written");
        FindChart(name)->decode(charts, *bytes);
        return true;
    } catch (const std::exception& problem) {
        // Whatever goes wrong in reading one, fetching it again is the way out.
        LogWarning("The cache file of table {} is of no use: {}", name, problem.what());
        return false;
    }
}

std::filesystem::path ChartLoader::CacheFile(const std::string& name) const {
    return setup_.cache_folder / (name + ".byte");
}

std::string ChartLoader::DigestKey(const std::string& name) const {
    return setup_.version_key + "/" + name;
}

// Should this fail, the next start merely downloads again.
void ChartLoader::StoreRecord() {
    setup_.preferences.SetString(setup_.version_key, record_.Serialize());
    setup_.preferences.Flush();
}

}  // namespace ember
