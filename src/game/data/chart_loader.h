#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/future.h"
#include "game/data/chart_progress.h"
#include "game/data/chart_version.h"
#include "platform/service/server_response.h"

namespace ember {

namespace platform {
class Preferences;
}  // namespace platform

struct Charts;

// Why the tables could not be loaded.
struct ChartFailure {
    // Empty when it is the chart index that could not be had.
    std::string chart;
    // The last answer, which is a successful one when its rows could not be read or stored.
    platform::ServerResponse answer;
};

// One attempt to bring the device's table cache up to date with the service, and to load it. Only the names
// that the catalogue writes ever become file names; any other chart is logged, counted and otherwise ignored.
class ChartLoader {
public:
    struct Setup {
        // Asks the service for a chart's rows. An answer must always come.
        std::function<Future<platform::ServerResponse>(const std::string& id)> fetch;
        // The chart whose first row names the current chart index.
        std::string pointer_chart_id;
        std::filesystem::path cache_folder;
        platform::Preferences& preferences;
        // The preference that holds the CurrentChartVersion of `cache_folder`.
        std::string version_key;
        std::function<void(const ChartProgress&)> on_progress;
        std::function<void(const std::string& name)> on_analytics_event;
    };

    explicit ChartLoader(Setup setup) : setup_(std::move(setup)) {}

    // Replaces `charts` as a whole, or gives the failure and leaves them alone.
    Task<std::optional<ChartFailure>> Run(Charts& charts);

private:
    struct ChartFile {
        std::string name;
        int file_id = 0;
    };
    using FileIds = OrderedMap<std::string, int>;
    // The rows of the chart index, in order; a name may be listed more than once.
    using Index = std::vector<ChartFile>;

    // These steps throw a ChartFailure.
    static Index ReadIndex(const platform::ServerResponse& answer);
    Task<platform::ServerResponse> FetchIndexChart(std::string id);
    Routine SaveCharts(Index index, int index_id);
    Routine Download(std::vector<ChartFile> files, std::function<void()> on_saved);
    Routine LoadCharts(Charts& charts);
    Routine LoadChart(Charts& charts, ChartFile file);

    void CheckChartVersion(const Index& index);
    bool SaveChart(const ChartFile& file, const platform::ServerResponse& answer);
    bool ReadCacheFile(Charts& charts, const std::string& name) const;
    std::filesystem::path CacheFile(const std::string& name) const;
    std::string DigestKey(const std::string& name) const;
    void StoreRecord();

    Setup setup_;
    CurrentChartVersion record_;
};

}  // namespace ember
