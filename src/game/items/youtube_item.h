#pragma once

#include <optional>
#include <string>

#include "game/data/rows/bonus_rows.h"
#include "game/server/table_param.h"

namespace ember {

// Whether the player has watched one video and taken its reward.
class YoutubeItem {
public:
    explicit YoutubeItem(int id) : id(id) {}

    int id;
    bool watched = false;
    bool rewarded = false;
    // The bytes of the list picture, kept so that it is downloaded once.
    std::optional<std::string> thumbnail;
    // Its download is under way.
    bool downloading = false;

    const YoutubeDesign& design() const;
    // The video's column in user_youtube.
    TableParam param() const;
};

}  // namespace ember
