#include "tools/playtest/autoplay/reward_chores.h"

namespace ember::playtest {
namespace {

// Ten levels a track, and a few videos a tab: a round takes no more than this of each.
constexpr int kMostClaims = 12;

constexpr const char* kSummonTabs[] = {"GachaPage/tab_weapon", "GachaPage/tab_maxup", "GachaPage/tab_ring",
                                       "GachaPage/tab_pendant"};
constexpr const char* kVideoTabs[] = {"YoutubePage/tab_recent", "YoutubePage/tab_series",
                                      "YoutubePage/tab_gallery"};

// Each claim's pop-up is closed; the page under it lies over another, which ReturnTo would close too.
void ClaimAll(Hands& hands, const char* button) {
    for (int claims = 0; claims < kMostClaims && hands.Tap(button); ++claims) {
        if (hands.Await("DisplayRewardPage")) hands.Tap("DisplayRewardPage/btn_bgClose");
    }
}

}  // namespace

void ClaimSummonLevels(Hands& hands) {
    if (!Hands::Sees("Hud/dot_gacha") || !hands.Tap("Hud/btn_gacha") || !hands.Await("GachaPage")) return;
    for (const char* tab : kSummonTabs) {
        if (!hands.Tap(tab) || !Hands::Sees("GachaPage/btn_exp_reward/red_dot")) continue;
        if (!hands.Tap("GachaPage/btn_exp_reward") || !hands.Await("GachaExpRewardPage")) continue;
        ClaimAll(hands, "GachaExpRewardPage/btn_cell");
        hands.ReturnTo("GachaPage");
    }
}

void ClaimVideos(Hands& hands) {
    if (!hands.Tap("Hud/btn_youtube") || !hands.Await("YoutubePage")) return;
    for (const char* tab : kVideoTabs) {
        if (!hands.Tap(tab)) continue;
        // Watching only opens the link, and the cell then offers its claim.
        for (int watched = 0; watched < kMostClaims; ++watched) {
            if (!hands.Tap("YoutubePage/btn_watch")) break;
        }
        ClaimAll(hands, "YoutubePage/btn_reward");
    }
}

void ReadOffers(Hands& hands) {
    hands.ReturnToMainScreen();
    if (hands.Tap("Hud/btn_gacha") && hands.Await("GachaPage") && hands.Tap("GachaPage/btn_rate_information"))
        hands.Await("GachaInformationPage");
    hands.ReturnToMainScreen();
    // The drawer of the shop menu may be folded.
    if (!Hands::Sees("Hud/btn_limited_shop")) hands.Tap("Hud/btn_open");
    if (!hands.Tap("Hud/btn_limited_shop") || !hands.Await("LimitedTimeShopPage")) return;
    hands.Tap("LimitedTimeShopPage/tab_event");
}

}  // namespace ember::playtest
