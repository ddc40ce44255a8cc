#pragma once

#include <string>

namespace ember {

// What ties the app to its outside services. Each value is the deployment setting of the same name (see
// platform::Settings); the identifiers default to those of our own service.
struct Config {
    // Never log these two. They name the app, and prove nothing about a player.
    static std::string ClientAppId();
    static std::string SignatureKey();

    static std::string chart_id();
    static std::string server_name();
    static std::string power_ranking_uuid();
    static std::string stage_ranking_uuid();
    static std::string account_ranking_uuid();
    static std::string level_ranking_uuid();
    static std::string brother_ranking_uuid();
    static std::string damage_ranking_uuid();
};

}  // namespace ember
