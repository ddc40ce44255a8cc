#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/app_store.h"
#include "platform/device.h"
#include "platform/identity.h"
#include "platform/links.h"
#include "platform/pictures.h"
#include "platform/preferences.h"
#include "platform/prompts.h"
#include "platform/secret_file.h"
#include "platform/settings.h"
#include "platform/store.h"

namespace ember::platform {

class ServiceClient;

// What a program decides about the platform.
struct PlatformSetup {
    // The device's files. "settings.json" in it holds the deployment's settings.
    std::filesystem::path data_folder;
    std::filesystem::path content_folder;
    // The server's address; empty for the embedded service.
    std::string server;
    Device device;
    Links::Launcher launcher = LaunchOnDesktop;
};

// Everything that a phone and its vendors supply. A program makes one, with the sandbox stand-ins
// in the vendors' places, and it is Current() for as long as it lives.
struct Platform {
    Platform(PlatformSetup setup, ServiceClient& service);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // The random secret that is the guest's account id and password on this server. Never log or
    // show it. Throws when it can be neither read nor stored.
    std::string GuestSecret() const;
    // A desktop receives no push messages, so this only records on the service that the player wants them.
    std::string PushToken() const { return "sandbox"; }

    const std::filesystem::path data_folder;
    const std::filesystem::path content_folder;
    // For what a device keeps apart per server, such as the table cache.
    const std::filesystem::path server_folder;

    ServiceClient& service;
    Settings settings;
    Device device;
    Preferences preferences;
    Links links;
    PictureDownloads pictures;
    Prompts prompts;

    std::unique_ptr<Identity> identity;
    std::unique_ptr<Ads> ads;
    std::unique_ptr<Store> store;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<AppStore> app_store;
};

// Throws when no Platform exists.
Platform& Current();

}  // namespace ember::platform
