/*
 * Runs each download as a std::async task and hands its result over in Poll, on the polling
 * thread. On destruction stopping_ is set first; then running_, declared last, goes first, and its
 * futures wait for their threads while the flag still exists.
 */
#include "platform/pictures.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "platform/service/curl_transfer.h"

namespace ember::platform {
namespace {

// 8 << 20 is 8,388,608 bytes, or 8 MiB.
constexpr std::size_t kMaxBytes = 8 << 20;
constexpr std::chrono::seconds kTimeout{15};
constexpr long kMaxRedirects = 5;

PictureDownloads::Picture Fetch(const std::string& url, const std::atomic<bool>& stopping) {
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return std::nullopt;

    std::string bytes;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, kMaxRedirects);
    // Makes a status of 400 or above an error, so a server's error page is not taken for a
    // picture.
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    const auto stopped = [&stopping] { return stopping.load(); };
    if (Transfer(curl.get(), bytes, {kMaxBytes, kTimeout, stopped}) != CURLE_OK) return std::nullopt;
    return bytes;
}

}  // namespace

PictureDownloads::PictureDownloads() : source_(Fetch) {}

void PictureDownloads::Download(std::string url, std::function<void(Picture)> done) {
    const auto launch = on_this_thread_ ? std::launch::deferred : std::launch::async;
    // std::async copies its arguments, and an atomic cannot be copied, hence the reference. The
    // source is copied, so set_source leaves started downloads alone.
    running_.push_back({std::async(launch, source_, std::move(url), std::cref(stopping_)), std::move(done)});
}

void PictureDownloads::Poll() {
    const auto has_ended = [](const Running& download) {
        // A deferred one is run by get(), here.
        return download.picture.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
    };
    // One a frame: each is decoded by its caller, who may also start another.
    const auto ended = std::ranges::find_if(running_, has_ended);
    if (ended == running_.end()) return;
    // Taken out of the list before the callback, which may call Download and so move the list's
    // elements.
    Running download = std::move(*ended);
    running_.erase(ended);
    download.done(download.picture.get());
}

}  // namespace ember::platform
