/*
 * Builds the one object through which the game reaches files, settings, device and vendor
 * services, and publishes it through Current(). The sandbox services share its prompts, and those
 * that keep files put them in a folder per server.
 */
#include "platform/platform.h"

#include <fmt/ranges.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

#include "base/log.h"
#include "platform/sandbox/log_analytics.h"
#include "platform/sandbox/sandbox_ads.h"
#include "platform/sandbox/sandbox_app_store.h"
#include "platform/sandbox/sandbox_identity.h"
#include "platform/sandbox/sandbox_store.h"

namespace ember::platform {
namespace {

Platform* current = nullptr;

// An address is hashed, so that it can neither choose a path nor share one with another server.
std::string ServerFolderName(std::string_view server) {
    if (server.empty()) return "embedded";
    while (server.ends_with('/')) server.remove_suffix(1);
    // Trailing slashes are gone by now, so an address with and without one leads to the same
    // folder.
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
    crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(server.data()), server.size());
    // Half of the 32-byte hash is kept, which gives a name of 32 hex digits.
    return fmt::format("{:02x}", fmt::join(hash.begin(), hash.begin() + hash.size() / 2, ""));
}

PlatformKind ConfiguredKind(const Settings& settings, PlatformKind fallback) {
    const std::string name = settings.Get("platform_kind");
    if (name == "android") return PlatformKind::android;
    if (name == "iphone") return PlatformKind::iphone;
    if (name == "other") return PlatformKind::other;
    // A misspelt name is reported and then treated like an empty one: the fallback stands.
    if (!name.empty()) LogWarning("The setting platform_kind must be android, iphone or other");
    return fallback;
}

}  // namespace

Platform::Platform(PlatformSetup setup, ServiceClient& service)
    : data_folder(setup.data_folder),
      content_folder(setup.content_folder),
      server_folder(data_folder / "servers" / ServerFolderName(setup.server)),
      service(service),
      settings(data_folder / "settings.json"),
      device(std::move(setup.device)),
      preferences(data_folder / "preferences.json"),
      links(std::move(setup.launcher)),
      identity(std::make_unique<SandboxIdentity>(service, prompts, server_folder)),
      ads(std::make_unique<SandboxAds>(prompts)),
      store(std::make_unique<SandboxStore>(prompts, setup.content_folder / "service" / "store_products.csv",
                                           server_folder / "pending_purchases.json")),
      analytics(std::make_unique<LogAnalytics>()),
      app_store(std::make_unique<SandboxAppStore>(prompts)) {
    // Only now are both settings and device ready; a configured kind overrides the one the program
    // passed in.
    device.kind = ConfiguredKind(settings, device.kind);
    current = this;
}

Platform::~Platform() {
    // If a newer Platform has taken over, the end of an older one must not clear it.
    if (current == this) current = nullptr;
}

std::string Platform::GuestSecret() const {
    // Kept in the server's folder, so each server has a guest account of its own.
    return LastingSecret(server_folder / "guest_secret");
}

Platform& Current() {
    if (!current) throw std::logic_error("No platform has been set up");
    return *current;
}

}  // namespace ember::platform
