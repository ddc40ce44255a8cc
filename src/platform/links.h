#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ember::platform {

// Opens web and mail links outside the game. Links come from data tables and phrases, so only
// http, https and mailto are let through, and no shell ever sees one.
class Links {
public:
    using Launcher = std::function<bool(const std::string& url)>;

    explicit Links(Launcher launcher) : launcher_(std::move(launcher)) {}

    // False when the link is refused or nothing could open it.
    bool Open(const std::string& url) const;

private:
    Launcher launcher_;
};

// Hands a link to the desktop's own opener.
bool LaunchOnDesktop(const std::string& url);

// Percent-encodes a text for use inside a link, such as a mail's subject.
std::string EscapeForLink(std::string_view text);

}  // namespace ember::platform
