#include "game/data/chart_assistant.h"

#include "game/core/config.h"
#include "game/core/localization_assistant.h"
#include "game/data/chart_loader.h"
#include "game/server/back_end_assistant.h"
#include "game/server/failure.h"
#include "game/server/online.h"
#include "game/ui/message/messages.h"
#include "platform/platform.h"

namespace ember {
namespace {

// File ids mean something only on the server that gave them, so each server has a cache and a record of its
// own.
std::string VersionKey(const std::filesystem::path& server_folder) {
    const std::string server = server_folder.filename();
    return server == "embedded" ? "chartVersion" : "chartVersion@" + server;
}

Future<ServerResponse> Fetch(const std::string& id) {
    return BackEndAssistant::main().Request(platform::calls::GetChartContents(id));
}

// Tries after a renewed token before the player is asked, in case the tables refuse it as well.
constexpr int kSilentRenewals = 2;

// The gateway has its own page for a closed server and for a token that cannot be renewed, and ours beside it
// would be a second dialog. True when the next try may go ahead unasked.
Task<bool> LetTheGatewayDecide(const ServerResponse& answer, int& renewals) {
    BackEndAssistant& gateway = BackEndAssistant::main();
    bool renewed = false;
    switch (FailureOf(answer)) {
        case Failure::maintenance:
            gateway.error.Raise(answer);
            break;
        case Failure::expired_token:
            if (++renewals > kSilentRenewals) co_return false;
            renewed = co_await gateway.RefreshToken();
            break;
        default:
            co_return false;
    }
    // Once a page that only quits is up, there is nothing to come back to.
    co_await Until([&gateway] { return !gateway.stopped(); });
    co_return renewed;
}

// The gateway's reaction to any other failure would be a second dialog that says less than ours.
Routine OfferRetry(ChartFailure failure, int& renewals) {
    if (co_await LetTheGatewayDecide(failure.answer, renewals)) co_return;
    co_await OfferRetryOrQuit(failure.chart.empty() ? Phrase("UI/download_index_failed_msg")
                                                    : Phrase("UI/download_table_failed_msg", failure.chart));
}

}  // namespace

ChartAssistant& ChartAssistant::main() {
    static ChartAssistant assistant;
    return assistant;
}

Routine ChartAssistant::SetupAsync() {
    platform::Platform& platform = platform::Current();
    ChartLoader loader({
        .fetch = Fetch,
        .pointer_chart_id = Config::chart_id(),
        .cache_folder = platform.server_folder / "tables",
        .preferences = platform.preferences,
        .version_key = VersionKey(platform.server_folder),
        .on_progress = [this](const ChartProgress& progress) { on_progress.Raise(progress); },
        .on_analytics_event = Online::LogMilestone,
    });
    StageSettingDesign::selected = nullptr;
    int renewals = 0;
    while (const std::optional<ChartFailure> failure = co_await loader.Run(*this))
        co_await OfferRetry(*failure, renewals);
}

}  // namespace ember
