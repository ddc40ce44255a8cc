/*
 * Implements the project's static helpers: dropping a session's listeners, opening links, and
 * building site, mail and store addresses. The addresses come from operator settings with built-in
 * defaults, read afresh at each call. Site is the common base of the page and mail addresses.
 */
#include "game/core/project.h"

#include "engine/input/clipboard.h"
#include "engine/scene/scene.h"
#include "engine/scene/template_registry.h"
#include "game/core/localization_assistant.h"
#include "game/ui/message/messages.h"
#include "game/ui/toast.h"
#include "game/ui/ui_assistant.h"
#include "platform/platform.h"

namespace ember {
namespace {

const ComponentClass<Project> kClass;

// Where the community, the notices and the videos are, until an operator says otherwise.
constexpr std::string_view kDefaultSite = "https://example.org/emberstride";

std::string Site() {
    std::string site = platform::Current().settings.Get("site", kDefaultSite);
    while (!site.empty() && site.back() == '/') site.pop_back();
    return site;
}

void ClearAll(auto&... signals) {
    (signals.Clear(), ...);
}

// A player whose device has no browser can still take the address elsewhere.
Routine OfferToCopy(std::string url) {
    if (co_await ShowMessage(LinkFailedMessage(url)) != MessageResult::OK) co_return;
    Clipboard::Copy(url);
    Toast::Show(0, Phrase("link/copied"));
}

}  // namespace

void Project::ClearDelegates() {
    // The member signals on_content_unlock and on_leaving are not in this list, so their listeners
    // outlast a session's tear-down.
    ClearAll(on_field_bg_change, on_appear_boss, on_hit_rir, on_hit_boss, on_prepare_to_monster_destroy,
             on_post_to_monster_destroy, on_rir_state_changed, on_rir_attack_started, on_swap_zodo,
             on_complete_tutorial);
}

void Project::OpenURL(const std::string& url) {
    // The address is captured by value, because the callback may run after the caller's string is
    // gone.
    platform::Current().links.Open(url, [url] {
        if (UIAssistant::Exists()) UIAssistant::main().Start(OfferToCopy(url));
    });
}

std::string Project::SiteAddress(std::string_view page) {
    if (page.find("://") != std::string_view::npos) return std::string(page);
    // The language segment is itself a phrase, so the phrases must be loaded before this gives a
    // proper path.
    return Site() + "/" + Phrase("site/language") + "/" + std::string(page);
}

std::string Project::SupportMailAddress() {
    const std::string site = Site();
    const std::size_t scheme = site.find("://");
    const std::size_t from = scheme == std::string::npos ? 0 : scheme + 3;
    // The host ends at a port or path, whichever comes first. With neither, find_first_of gives
    // npos, and the length, still huge after the subtraction, makes substr take the rest.
    return "support@" + site.substr(from, site.find_first_of("/:", from) - from);
}

std::string Project::InternalAppLink() {
    const auto& settings = platform::Current().settings;
    // A store link that is not set falls back to this general link, which other platforms get
    // directly.
    const std::string fallback = settings.Get("app_link", "https://example.org/emberstride");
    switch (platform::Current().device.kind) {
        case platform::PlatformKind::android:
            return settings.Get("android_store_link", fallback);
        case platform::PlatformKind::iphone:
            return settings.Get("iphone_store_link", fallback);
        default:
            return fallback;
    }
}

void Project::Quit() {
    Scene::main().RequestQuit();
}

}  // namespace ember
