#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <vector>

namespace ember::platform {

// Opens web and mail links outside the game. Links come from data tables and phrases, so only
// http, https and mailto are let through, and no shell ever sees one.
class Links {
public:
    // Hands the link to an opener. The answer, whether it opened, may come only when the opener has ended.
    using Launcher = std::function<std::future<bool>(const std::string& url)>;

    explicit Links(Launcher launcher) : launcher_(std::move(launcher)) {}

    // `failed` is called, at a later Poll, when the link is refused or nothing could open it.
    void Open(const std::string& url, std::function<void()> failed = {});

    // Tells of the opens that have failed since. The gateway polls every frame.
    void Poll();

private:
    // How long an opener has to say that it failed.
    static constexpr std::chrono::seconds kAnswerTime{10};

    struct Pending {
        std::future<bool> opened;
        std::function<void()> failed;
        std::chrono::steady_clock::time_point since;
    };

    Launcher launcher_;
    std::vector<Pending> pending_;
};

// An opener's answer that is known at once.
std::future<bool> Answered(bool opened);

// Hands a link to the desktop's own opener; it has failed when the opener cannot be started or gives up.
std::future<bool> LaunchOnDesktop(const std::string& url);

// Percent-encodes a text for use inside a link, such as a mail's subject.
std::string EscapeForLink(std::string_view text);

}  // namespace ember::platform
