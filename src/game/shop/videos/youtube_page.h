#pragma once

#include "game/shop/videos/video_rewards.h"
#include "game/ui/controls.h"
#include "game/ui/widgets/tab_strip.h"

namespace ember {

// Our channel's videos in three tabs. Watching one opens it; a watched one's cash can then be taken once.
class YoutubePage final : public Page {
public:
    // Reads the player's videos first, the first time.
    static Routine Show();

    // For the cells.
    void OnWatchClicked(int video_id);
    void OnRewardClicked(int video_id);

private:
    void Bind() override;
    void AfterBind() override { menu->Reopen(); }
    void SetupScroll();

    Field<TabStrip> menu{this, "menu"};
    Field<ListView> scroll{this, "scroll"};
};

}  // namespace ember
