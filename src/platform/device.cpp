/*
 * Describes the computer the game runs on, through a Linux system's own sources: environment
 * variables for the language, the interface list for the network, a system file for the model. The
 * clock and network test are stored as functions and asked anew at each call, while language and
 * model are read once.
 */
#include "platform/device.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>

#include "base/files.h"
#include "base/text.h"

namespace ember::platform {
namespace {

std::string SystemLocale() {
    // The order is that of POSIX: LC_ALL overrides the rest and LANG is the last resort. An empty
    // variable counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "";
}

// Whether any interface but the loopback is up and has an address. When the system will not say,
// the requests themselves will tell.
bool HasNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return true;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        // An interface without an address is listed with a null ifa_addr, which must be ruled out
        // before its family is read.
        if (!entry->ifa_addr || (entry->ifa_flags & IFF_LOOPBACK)) continue;
        const int family = entry->ifa_addr->sa_family;
        found = (entry->ifa_flags & IFF_RUNNING) && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

Device DesktopDevice(bool needs_network) {
    Device device;
    device.utc_now = SystemUtcNow;
    device.utc_offset = SystemUtcOffset;
    device.reachable = [needs_network] { return !needs_network || HasNetwork(); };
    device.system_language = LanguageOfLocale(SystemLocale());
    device.model = Trim(ReadFile("/sys/class/dmi/id/product_name").value_or(""));
    if (device.model.empty()) device.model = "Desktop";
    return device;
}

std::string LanguageOfLocale(std::string_view locale) {
    // "ko_KR.UTF-8" is cut to "ko"; a locale without any of these separators stays whole.
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    // A system without a chosen locale speaks English.
    if (language == "en" || language == "C" || language == "POSIX" || language.empty()) return "English";
    if (language == "ko") return "Korean";
    if (language == "ja") return "Japanese";
    if (language != "zh") return "Unknown";
    // Looks through the whole locale, since region or script tells the two apart: "zh_TW.UTF-8"
    // and "zh-Hant" are traditional, a bare "zh" is simplified.
    for (const char* traditional : {"TW", "HK", "MO", "Hant"}) {
        if (Contains(locale, traditional)) return "ChineseTraditional";
    }
    return "ChineseSimplified";
}

}  // namespace ember::platform
