#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace ember::platform {

// Downloads pictures over http or https in the background, bounded in time and size.
class PictureDownloads {
public:
    // The bytes of the picture's file, or none on any failure.
    using Picture = std::optional<std::string>;

    // Fetches one picture. It runs on a thread of its own and is told when to give up.
    using Source = std::function<Picture(const std::string& url, const std::atomic<bool>& stopping)>;

    PictureDownloads();
    ~PictureDownloads() { stopping_ = true; }

    void Download(std::string url, std::function<void(Picture)> done);
    // In place of the network, as a playtest or a test has it. A source that answers at once can run on the
    // calling thread, at the next Poll, so that a scripted game repeats exactly.
    void set_source(Source source, bool on_this_thread) {
        source_ = std::move(source);
        on_this_thread_ = on_this_thread;
    }

    // Calls back for the downloads that have ended. The gateway polls every frame.
    void Poll();

private:
    struct Running {
        std::future<Picture> picture;
        std::function<void(Picture)> done;
    };

    // Declared first: the downloads read it until their futures are gone.
    std::atomic<bool> stopping_ = false;
    Source source_;
    bool on_this_thread_ = false;
    std::vector<Running> running_;
};

}  // namespace ember::platform
