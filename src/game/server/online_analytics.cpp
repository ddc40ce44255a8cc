/*
 * Forwards game events to the analytics service along two channels: attribution (AFLog, AFLogIAP)
 * and general events (FALog, BigQueryLog), with LogMilestone using both. The functions are static
 * and keep no state of their own.
 */
#include "game/core/true_time.h"
#include "game/server/current_user.h"
#include "game/server/online.h"
#include "platform/platform.h"

namespace ember {

void Online::AFLog(const std::string& eventName, const std::string& parameter, std::int64_t value) {
    platform::AttributionValues values;
    // The value travels only under a parameter name. With an empty `parameter` the event is sent
    // bare and `value` is ignored.
    if (!parameter.empty()) values.emplace_back(parameter, std::to_string(value));
    platform::Current().analytics->LogAttribution(eventName, values);
}

void Online::AFLogIAP(const std::string& eventName, const std::string& price, const std::string& currency,
                      int shop_id, const std::string& receipt) {
    // Any platform other than Android is reported as "2".
    const bool android = platform::Current().device.kind == platform::PlatformKind::android;
    const platform::AttributionValues values = {
        {"af_revenue", price},
        {"af_currency", currency},
        {"af_quantity", "1"},
        {"af_platform", android ? "1" : "2"},
        {"af_content_id", std::to_string(shop_id)},
        {"af_order_id", receipt},
    };
    platform::Current().analytics->LogAttribution(eventName, values);
}

void Online::FALog(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) {
    platform::Current().analytics->LogEvent(eventName, parameters);
}

void Online::LogMilestone(const std::string& eventName) {
    AFLog(eventName);
    FALog(eventName);
}

// Takes its parameters by value because it adds the date, in the form `2024/01/31 18:05:00`,
// before passing them on to FALog.
void Online::BigQueryLog(const std::string& eventName, std::vector<AnalyticsParameter> parameters) {
    parameters.emplace_back("date", FormatTime(TrueTime::Now(), "yyyy/MM/dd HH:mm:ss"));
    FALog(eventName, parameters);
}

void Online::SetUserID() {
    // Sends the id as it is at this moment, so it has to be called again if gamer_id changes.
    platform::Current().analytics->SetUserID(CurrentUser::main().gamer_id);
}

}  // namespace ember
