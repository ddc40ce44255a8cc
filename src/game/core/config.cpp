/*
 * Looks up each value in the platform's settings at every call and keeps no copy here. Where a
 * setting is absent, the chart and ranking identifiers fall back to the constants shared with the
 * service protocol and the ranking rules, and the server name to a literal.
 */
#include "game/core/config.h"

#include "base/service_protocol.h"
#include "platform/platform.h"
#include "rules/rankings.h"

namespace ember {
namespace {

// Callers that name no fallback, the app id and the signature key, pass an empty one.
std::string Setting(std::string_view key, std::string_view fallback = {}) {
    return platform::Current().settings.Get(key, fallback);
}

}  // namespace

std::string Config::ClientAppId() {
    return Setting("client_app_id");
}

std::string Config::SignatureKey() {
    return Setting("signature_key");
}

std::string Config::chart_id() {
    return Setting("chart_id", protocol::kPointerChartId);
}

std::string Config::server_name() {
    return Setting("server_name", "Live");
}

std::string Config::power_ranking_uuid() {
    return Setting("power_ranking_uuid", kPowerRanking.id);
}

std::string Config::stage_ranking_uuid() {
    return Setting("stage_ranking_uuid", kStageRanking.id);
}

std::string Config::account_ranking_uuid() {
    return Setting("account_ranking_uuid", kAccountRanking.id);
}

std::string Config::level_ranking_uuid() {
    return Setting("level_ranking_uuid", kLevelRanking.id);
}

std::string Config::brother_ranking_uuid() {
    return Setting("brother_ranking_uuid", kBrotherRanking.id);
}

std::string Config::damage_ranking_uuid() {
    return Setting("damage_ranking_uuid", kDamageRanking.id);
}

}  // namespace ember
