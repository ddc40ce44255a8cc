/*
 * Opens links through a launcher and reports failures later. Open checks the link and queues a
 * future for the answer; Poll collects the answers that are ready, without waiting, and calls back
 * for the failed ones. LaunchOnDesktop is one such launcher, with a thread that waits for the
 * process it starts.
 */
#include "platform/links.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>

#include "base/log.h"
#include "base/text.h"

namespace ember::platform {
namespace {

bool MayOpen(std::string_view link) {
    const std::string url = AsciiLower(link);
    // The unsigned parameter matters: as signed chars, bytes from 0x80 up would be negative and
    // count as control characters.
    const auto is_control = [](unsigned char c) { return c < ' ' || c == 0x7f; };
    if (std::ranges::any_of(url, is_control)) return false;
    return url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
}

}  // namespace

void Links::Open(const std::string& url, std::function<void()> failed) {
    if (!MayOpen(url)) {
        LogWarning("Refused a link that is not a web or mail address");
        // Queued like any other open, so `failed` does not run inside Open.
        pending_.push_back({Answered(false), std::move(failed), std::chrono::steady_clock::now()});
        return;
    }
    pending_.push_back(
        {launcher_ ? launcher_(url) : Answered(false), std::move(failed), std::chrono::steady_clock::now()});
}

void Links::Poll() {
    const auto has_ended = [](const Pending& open) {
        return open.opened.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    // An opener that lives as long as its browser has opened the link: how it ends later says nothing of
    // that.
    const auto now = std::chrono::steady_clock::now();
    // Callbacks run only after the walk, because one may call Open, and adding to pending_ would
    // invalidate the iterator.
    std::vector<Pending> ended;
    for (auto open = pending_.begin(); open != pending_.end();) {
        if (has_ended(*open)) {
            ended.push_back(std::move(*open));
            open = pending_.erase(open);
        } else if (now - open->since > kAnswerTime) {
            // Dropped without calling `failed`. A future made from a promise does not block when
            // it is destroyed, so an opener still running does not hold up the frame.
            open = pending_.erase(open);
        } else {
            ++open;
        }
    }
    for (Pending& open : ended) {
        if (!open.opened.get() && open.failed) open.failed();
    }
}

std::future<bool> Answered(bool opened) {
    std::promise<bool> answer;
    answer.set_value(opened);
    return answer.get_future();
}

std::future<bool> LaunchOnDesktop(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    // The link is passed as one argument of its own, so its spaces, quotes or ampersands are not
    // interpreted. The strings are copies because the argument array takes mutable pointers.
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        LogWarning("Cannot open a link: {} is not installed", program);
        return Answered(false);
    }
    // The opener may live as long as the browser does. It gives up with a status of its own when it finds
    // nothing that opens the link.
    std::promise<bool> answer;
    std::future<bool> opened = answer.get_future();
    // Waiting also reaps the child, which would otherwise stay behind as a zombie. Detached, the
    // thread may outlast the Links object, so it holds only the process id and the promise.
    std::thread([child, answer = std::move(answer)]() mutable {
        int status = 0;
        const bool ended = waitpid(child, &status, 0) == child;
        // An opener killed by a signal counts as failed, just as one with a nonzero status does.
        answer.set_value(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }).detach();
    return opened;
}

std::string EscapeForLink(std::string_view text) {
    constexpr std::string_view kUnreserved = "-_.~";
    std::string escaped;
    for (const unsigned char c : text) {
        // The range test keeps a locale from declaring higher bytes to be letters. UTF-8 is
        // escaped byte by byte: a space becomes "%20" and "é" becomes "%C3%A9".
        if (c < 0x80 && (std::isalnum(c) || kUnreserved.find(c) != std::string_view::npos)) {
            escaped += static_cast<char>(c);
        } else {
            escaped += fmt::format("%{:02X}", c);
        }
    }
    return escaped;
}

}  // namespace ember::platform
