/*
 * Builds the parameters that analytics events share, reading the levels and the advertisement
 * removal from the current user at the time of the call.
 */
#include "game/items/economy/economy_log.h"

#include "base/format.h"
#include "game/items/economy/reward_item.h"
#include "game/server/current_user.h"
#include "game/server/online.h"

namespace ember {

void LogWithLevels(const std::string& event, const LogParameters& own, LogParameters leading) {
    LogParameters parameters = std::move(leading);
    parameters.emplace_back("char_lv", CurrentUser::main().total_rir_level());
    parameters.emplace_back("account_lv", CurrentUser::main().account_level());
    parameters.insert(parameters.end(), own.begin(), own.end());
    Online::BigQueryLog(event, std::move(parameters));
}

AnalyticsParameter SkipFlag() {
    return {"skip_flag", CurrentUser::main().remove_ads() ? 1 : 2};
}

void AddLines(LogParameters& parameters, const std::string& name, std::span<const RewardItem> lines) {
    std::string ids;
    std::string counts;
    for (const RewardItem& line : lines) {
        // Both texts grow in step, so one test for the first line serves both.
        const char* comma = ids.empty() ? "" : ",";
        ids += comma + ToText(line.id);
        counts += comma + ToText(line.count);
    }
    parameters.emplace_back(name, ids);
    parameters.emplace_back(name + "_count", counts);
}

}  // namespace ember
