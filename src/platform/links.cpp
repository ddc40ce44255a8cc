#include "platform/links.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "base/log.h"
#include "base/text.h"

namespace ember::platform {
namespace {

bool MayOpen(std::string_view link) {
    const std::string url = AsciiLower(link);
    const auto is_control = [](unsigned char c) { return c < ' ' || c == 0x7f; };
    if (std::ranges::any_of(url, is_control)) return false;
    return url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
}

}  // namespace

bool Links::Open(const std::string& url) const {
    if (!MayOpen(url)) {
        LogWarning("Refused a link that is not a web or mail address");
        return false;
    }
    return launcher_ && launcher_(url);
}

bool LaunchOnDesktop(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        LogWarning("Cannot open a link: {} is not installed", program);
        return false;
    }
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

std::string EscapeForLink(std::string_view text) {
    constexpr std::string_view kUnreserved = "-_.~";
    std::string escaped;
    for (const unsigned char c : text) {
        if (c < 0x80 && (std::isalnum(c) || kUnreserved.find(c) != std::string_view::npos)) {
            escaped += static_cast<char>(c);
        } else {
            escaped += fmt::format("%{:02X}", c);
        }
    }
    return escaped;
}

}  // namespace ember::platform
