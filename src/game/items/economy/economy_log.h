#pragma once

// What the analytics events of purchases and rewards have in common.

#include <span>
#include <string>
#include <vector>

#include "platform/analytics.h"

namespace ember {

struct RewardItem;

using LogParameters = std::vector<platform::AnalyticsParameter>;

// Sends `leading`, the hero's and the account's level, and then `own`.
void LogWithLevels(const std::string& event, const LogParameters& own, LogParameters leading = {});

// Whether an advertisement was skipped, because the player has bought their removal, or was watched.
platform::AnalyticsParameter SkipFlag();

// Adds the lines' ids under `name` and their counts under "<name>_count", each joined by commas.
void AddLines(LogParameters& parameters, const std::string& name, std::span<const RewardItem> lines);

}  // namespace ember
