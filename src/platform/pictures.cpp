#include "platform/pictures.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace ember::platform {
namespace {

constexpr std::size_t kMaxBytes = 8 << 20;
constexpr long kTimeoutSeconds = 15;
constexpr long kMaxRedirects = 5;

std::size_t Append(char* data, std::size_t, std::size_t size, void* target) {
    auto& bytes = *static_cast<std::string*>(target);
    if (bytes.size() + size > kMaxBytes) return 0;
    bytes.append(data, size);
    return size;
}

int AbortWhenStopping(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return *static_cast<const std::atomic<bool>*>(stopping) ? 1 : 0;
}

PictureDownloads::Picture Fetch(const std::string& url, const std::atomic<bool>* stopping) {
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return std::nullopt;

    std::string bytes;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &bytes);
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, AbortWhenStopping);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, stopping);
    if (curl_easy_perform(curl.get()) != CURLE_OK) return std::nullopt;
    return bytes;
}

}  // namespace

void PictureDownloads::Download(std::string url, std::function<void(Picture)> done) {
    running_.push_back({std::async(std::launch::async, Fetch, std::move(url), &stopping_), std::move(done)});
}

void PictureDownloads::Poll() {
    const auto has_ended = [](const Running& download) {
        return download.picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    // One a frame: each is decoded by its caller, who may also start another.
    const auto ended = std::ranges::find_if(running_, has_ended);
    if (ended == running_.end()) return;
    Running download = std::move(*ended);
    running_.erase(ended);
    download.done(download.picture.get());
}

}  // namespace ember::platform
