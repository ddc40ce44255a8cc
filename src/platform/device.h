#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/ticks.h"

namespace ember::platform {

// Which kind of phone the game behaves as: it selects the store ids and the sign-in buttons.
enum class PlatformKind { android, iphone, other };

// What the game may ask about the device. The program hands in the clock and the network test, so
// a playtest can simulate both.
struct Device {
    // The device's own clock, which the player can change.
    std::function<Ticks()> utc_now;
    std::function<Ticks()> utc_offset;
    std::function<bool()> reachable;

    // A language's member name, such as "Korean" or "ChineseTraditional"; "Unknown" for the rest.
    std::string system_language = "English";
    PlatformKind kind = PlatformKind::android;
    std::string model;
};

// This computer with its real clock, time zone and locale. Without `needs_network` (the service is
// embedded or on this computer) it is always reachable.
Device DesktopDevice(bool needs_network);

// The language name for a POSIX locale such as "ko_KR.UTF-8".
std::string LanguageOfLocale(std::string_view locale);

}  // namespace ember::platform
