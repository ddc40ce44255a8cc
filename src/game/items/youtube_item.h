#pragma once

#include <optional>
#include <string>

#include "game/data/rows/bonus_rows.h"
#include "game/server/change_log.h"

namespace ember {

// Whether the player has watched one video and taken its reward.
class YoutubeItem {
public:
    explicit YoutubeItem(int id) : id(id) {}

    int id;
    // Each setter queues the video's column in user_youtube.
    bool watched() const { return watched_; }
    void set_watched(bool watched);
    bool rewarded() const { return rewarded_; }
    void set_rewarded(bool rewarded);
    // The bytes of the list picture, kept so that it is downloaded once.
    std::optional<std::string> thumbnail;
    // Its download is under way.
    bool downloading = false;

    const YoutubeDesign& design() const;

private:
    void Queue() const;

    Saved<bool> watched_ = false;
    Saved<bool> rewarded_ = false;
};

}  // namespace ember
