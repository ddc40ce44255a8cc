/*
 * Keeps which videos the player has watched and been paid for. LoadVideos fills the user's
 * inventory from the table and the saved row, and the other functions work on that inventory. A
 * video moves from unwatched to watched to rewarded, each step saved by its own Commit.
 */
#include "game/shop/videos/video_rewards.h"

#include <algorithm>

#include "base/text.h"
#include "game/core/project.h"
#include "game/data/chart_assistant.h"
#include "game/items/economy/change.h"
#include "game/items/economy/display_reward_page.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

YoutubeItem* Find(int id) {
    return CurrentUser::main().youtube_inventory.Find(id);
}

}  // namespace

Routine LoadVideos() {
    // A filled inventory is the sign that the row has been read. If the read below throws, it
    // stays empty and the next call tries again.
    if (!CurrentUser::main().youtube_inventory.empty()) co_return;
    const StoredRow row = co_await BackEndAssistant::main().GetMyData(PlayerTable::user_youtube);
    auto& videos = CurrentUser::main().youtube_inventory;
    // Another opening may have read the row meanwhile.
    if (!videos.empty()) co_return;
    // Every video of the table gets an item first, so one without a saved column counts as neither
    // watched nor rewarded.
    for (const YoutubeDesign& video : ChartAssistant::main().youtube) videos.GetOrCreate(video.id, video.id);
    row.ForEachId("y_", [&videos](int id, const TypedColumn& column) {
        // A video that has left the table is not shown again.
        YoutubeItem* video = videos.Find(id);
        if (!video) throw BadColumn("there is no such video");
        // The column holds watched, then rewarded: "1,0" is watched but unpaid, and a lone "1"
        // means the same.
        const std::vector<std::string> flags = Split(column.Text(), ',');
        video->set_watched(!flags.empty() && flags[0] == "1");
        video->set_rewarded(flags.size() > 1 && flags[1] == "1");
    });
    CurrentUser::main().Unqueue(row.reading(), PlayerTable::user_youtube);
}

std::vector<const YoutubeItem*> VideosOf(YoutubeCategory category) {
    std::vector<const YoutubeItem*> videos;
    for (const YoutubeItem& video : CurrentUser::main().youtube_inventory) {
        // The table counts its menus from 1, the enum from 0: recent is menu 1 and gallery is menu
        // 3.
        if (video.design().menu == static_cast<int>(category) + 1) videos.push_back(&video);
    }
    // Stable, so videos with the same order keep their inventory order. The pointers refer to the
    // user's own items, not to copies.
    std::ranges::stable_sort(videos, {}, [](const YoutubeItem* video) { return video->design().order; });
    return videos;
}

void WatchVideo(int id) {
    YoutubeItem* video = Find(id);
    if (!video) return;
    // Opening a video again needs no further save.
    if (!video->watched()) {
        Commit({.apply = [video] { video->set_watched(true); }, .records = {PlayerTable::user_youtube}});
    }
    Project::OpenURL(Project::SiteAddress(video->design().youtube_url));
}

bool ClaimVideoReward(int id) {
    YoutubeItem* video = Find(id);
    if (!video || !video->watched() || video->rewarded()) return false;
    const Rewards lines = {RewardItem::Goods(ItemID::cash, video->design().reward_cash)};
    const auto claim = [video] { video->set_rewarded(true); };
    // The flag and the cash go into one commit, and the reward is displayed only if that commit is
    // accepted.
    if (!Commit({.apply = claim, .goods = lines, .records = {PlayerTable::user_youtube}})) return false;
    DisplayRewardPage::Show(lines);
    return true;
}

}  // namespace ember
