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

    ~PictureDownloads() { stopping_ = true; }

    void Download(std::string url, std::function<void(Picture)> done);

    // Calls back for the downloads that have ended. The gateway polls every frame.
    void Poll();

private:
    struct Running {
        std::future<Picture> picture;
        std::function<void(Picture)> done;
    };

    // Declared first: the downloads read it until their futures are gone.
    std::atomic<bool> stopping_ = false;
    std::vector<Running> running_;
};

}  // namespace ember::platform
